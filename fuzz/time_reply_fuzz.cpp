// The time service's reply parser on any bytes: it never crashes, and it reads a time exactly
// when the ten characters at positions 2 to 11 are digits.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Valtrane/Framework/Net/NetworkService.h"
#include "fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    const auto seconds = NetworkService::UnixSecondsIn(body);
    bool digits = body.size() >= 12;
    for (std::size_t i = 2; digits && i < 12; ++i) digits = body[i] >= '0' && body[i] <= '9';
    FuzzCheck(seconds.has_value() == digits, "a time is read exactly from ten digits at 2..11");
    if (seconds) FuzzCheck(*seconds >= 0 && *seconds <= 9999999999, "ten digits, no more");
    return 0;
}
