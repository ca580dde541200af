#pragma once

#include <cstdint>

#include "Valtrane/Framework/Event/CallBack.h"

// One task of the timer center; the lists hold copies, changed on a copy written back.
struct TimerData {
    // 1 or more for a task that was added; 0 only in the empty record of a failed search.
    std::int32_t ID = 0;
    // Period: time tasks in units of 10 microseconds (milliseconds x 100), frame tasks in frames.
    std::int64_t Interval = 0;
    // Calls still to come: 1 means the next is the last; 0 or less means without end.
    std::int32_t Times = 0;
    // Left until the next call, in the unit of Interval; may become negative.
    std::int64_t Remain = 0;
    // Empty marks the record dead: finished or cancelled.
    CallBack<> Handler;
};
