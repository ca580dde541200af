#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/StepRoutine.h"

namespace engine {

// Runs the step routines of all components. Internal to the engine.
class RoutineScheduler {
public:
    static RoutineHandle Start(ObjectId owner, StepRoutine routine);
    static void Stop(RoutineHandle handle);
    static void StopAllOf(ObjectId owner);
    // Resumes every routine whose wait is over; once per frame, after the frame calls.
    static void ResumeDue();
    static void Reset();
};

}  // namespace engine
