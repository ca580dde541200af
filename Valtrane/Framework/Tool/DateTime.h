#pragma once

#include <chrono>

// A calendar date and time of day as a clock on the wall reads it, with no time zone
// attached: DeviceClock says which zone a reading is in. Microseconds, so that every year
// from 1 to 9999 is in range (nanoseconds would end in 2262).
using DateTime = std::chrono::local_time<std::chrono::microseconds>;
