#pragma once

#include <cstdint>
#include <string_view>

#include "Decoded.h"

namespace audiogen {

struct Expectation {
    double minSeconds;
    double maxSeconds;
    bool loops;
};

// Prints one line of measurements for a decoded file; false when it misses an expectation
// (length, clipping, a click where it starts/ends or where the loop wraps).
bool report(std::string_view name, std::uintmax_t bytes, const Decoded& decoded,
            const Expectation& expected);

}  // namespace audiogen
