#pragma once

#include <cstdint>

namespace Valtrane::ScheduleService {

// The clock a schedule counts on, as its handler is told when it fires.
enum class ScheduleType : std::int32_t {
    Timer = 0,      // game time, milliseconds
    Frame = 1,      // frames
    Update = 2,     // never raised
    RealTimer = 3,  // real time, milliseconds
};

}  // namespace Valtrane::ScheduleService
