/*
 * Reads the system clock as wall-clock time, in UTC or shifted by the local zone's offset.
 */
#include "Valtrane/Framework/Tool/DeviceClock.h"

using std::chrono::system_clock;

namespace {

DateTime Reading(system_clock::time_point instant) {
    return DateTime(std::chrono::floor<std::chrono::microseconds>(instant.time_since_epoch()));
}

}  // namespace

DateTime DeviceClock::NowLocal() {
    return ToLocal(system_clock::now());
}

DateTime DeviceClock::NowUtc() {
    return Reading(system_clock::now());
}

DateTime DeviceClock::ToLocal(system_clock::time_point instant) {
    // The offset is asked for this very instant, so daylight saving counts as it stood then.
    return Reading(instant) + LocalOffsetAt(system_clock::to_time_t(instant));
}

std::chrono::seconds DeviceClock::LocalOffsetAt(std::time_t instant) {
    std::tm local{};
    // An instant that the C library cannot convert gets an offset of zero, so it reads as UTC.
    if (!localtime_r(&instant, &local)) return {};
    return std::chrono::seconds(local.tm_gmtoff);
}

std::int64_t DeviceClock::SecondsSinceEpoch(system_clock::time_point instant) {
    // chrono's round takes halves to the even neighbour.
    return std::chrono::round<std::chrono::seconds>(instant.time_since_epoch()).count();
}
