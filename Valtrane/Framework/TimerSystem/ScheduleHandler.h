/*
 * Passes static calls on to the one ScheduleService, so that callers need not fetch it themselves.
 * The adding calls take the handler first, where the service takes it last, and hand back the
 * service's id, or 0 when it refused. Cancelling goes through Service() as well, so it too asks
 * for the instance.
 */
#pragma once

#include <cstdint>

#include "Valtrane/Framework/TimerSystem/ScheduleService.h"

namespace Valtrane::ScheduleService {

// The static face of the schedule service, which it makes on first use.
class ScheduleHandler {
public:
    static std::uint32_t AddTimer(IScheduleHandler* handler, std::int32_t interval, bool repeat) {
        return Service().AddTimer(interval, repeat, handler);
    }
    static std::uint32_t AddRealTimer(IScheduleHandler* handler, std::int32_t interval,
                                      bool repeat) {
        return Service().AddRealTimer(interval, repeat, handler);
    }
    static std::uint32_t AddFrame(IScheduleHandler* handler, std::int32_t interval, bool repeat) {
        return Service().AddFrame(interval, repeat, handler);
    }

    // By id: the handler plays no part, so another object's schedule can be cancelled.
    static void RemoveTimer(const IScheduleHandler*, std::uint32_t id) {
        // Looks among the timers alone: the id of a frame schedule finds nothing here, although
        // the kinds share one run of ids.
        Service().RemoveTimer(id);
    }
    static void RemoveRealTimer(const IScheduleHandler*, std::uint32_t id) {
        Service().RemoveRealTimer(id);
    }
    static void RemoveFrame(const IScheduleHandler*, std::uint32_t id) {
        Service().RemoveFrame(id);
    }

    static void RemoveTimer(const IScheduleHandler* handler) { Service().RemoveTimer(handler); }
    static void RemoveRealTimer(const IScheduleHandler* handler) {
        Service().RemoveRealTimer(handler);
    }
    static void RemoveFrame(const IScheduleHandler* handler) { Service().RemoveFrame(handler); }
    // One handler may have schedules of each kind, so all three lists are searched; a handler with
    // none changes nothing.
    static void RemoveAllSchedule(const IScheduleHandler* handler) {
        RemoveTimer(handler);
        RemoveRealTimer(handler);
        RemoveFrame(handler);
    }

private:
    static ScheduleService& Service() { return *ScheduleService::GetInstance(); }
};

}  // namespace Valtrane::ScheduleService
