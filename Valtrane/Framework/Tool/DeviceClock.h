#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>

#include "Valtrane/Framework/Tool/DateTime.h"

// Readings of the device's clock. The local time zone is the C library's (TZ, or the system's
// zone), as read at the last tzset().
class DeviceClock {
public:
    static DateTime NowLocal();
    static DateTime NowUtc();
    // The wall-clock reading of an instant in the local time zone.
    static DateTime ToLocal(std::chrono::system_clock::time_point instant);
    // How far the local zone's clocks were ahead of UTC at that instant.
    static std::chrono::seconds LocalOffsetAt(std::time_t instant);
    // Whole seconds since 1970-01-01 00:00:00 UTC, rounded to the nearest, halves to even.
    static std::int64_t SecondsSinceEpoch(std::chrono::system_clock::time_point instant);
};
