/*
 * Forwards static calls to the one TimerCenter. Adding or removing a task creates the center if
 * needed, while ReserveTimeTasks leaves it unmade.
 */
#pragma once

#include <cstddef>
#include <cstdint>

#include "Valtrane/Framework/TimerSystem/TimerCenter.h"

// The static face of the timer center, which it makes on first use.
class Timer {
public:
    // The interval is in milliseconds. With times 3 the handler runs three times; 0 or less
    // repeats until removal.
    static std::int32_t AddTimeTask(std::int64_t interval, CallBack<> handler, std::int32_t times) {
        return TimerCenter::GetInstance()->AddTimeTask(interval, std::move(handler), times);
    }
    static std::int32_t AddFrameTask(std::int32_t interval, CallBack<> handler,
                                     std::int32_t times) {
        return TimerCenter::GetInstance()->AddFrameTask(interval, std::move(handler), times);
    }
    static bool RemoveTimerTask(std::int32_t id) {
        return TimerCenter::GetInstance()->RemoveTimerTask(id);
    }
    static void ReserveTimeTasks(std::size_t tasks) { TimerCenter::ReserveTimeTasks(tasks); }
};
