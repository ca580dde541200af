#pragma once

#include <cstdint>

#include "Valtrane/Framework/TimerSystem/ScheduleType.h"

namespace Valtrane::ScheduleService {

// An object the schedule service calls back. The service keeps a plain pointer to it and does
// not own it: cancel its schedules (RemoveAllSchedule) before it goes.
class IScheduleHandler {
public:
    virtual ~IScheduleHandler() = default;
    virtual void OnScheduleHandle(ScheduleType type, std::uint32_t id) = 0;
};

}  // namespace Valtrane::ScheduleService
