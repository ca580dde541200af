#pragma once

#include <memory>
#include <vector>

#include "engine/core/EnginePart.h"
#include "engine/core/Object.h"
#include "engine/core/StepRoutine.h"

namespace engine {

// The frame's clocks in seconds, as the frame loop keeps them: waits are measured on these.
struct RoutineClock {
    double gameTime = 0;
    double realTime = 0;
};

// Runs the step routines of all components. Internal to the engine.
class RoutineScheduler {
public:
    static RoutineHandle Start(ObjectId owner, StepRoutine routine);
    static void Stop(RoutineHandle handle);
    static void StopAllOf(ObjectId owner);
    // Set by the frame loop as each frame begins; 0 in a new engine.
    static void SetClock(RoutineClock clock);
    // Resumes every routine whose wait is over; once per frame, after the frame calls.
    static void ResumeDue();
    // The routines of one engine, made and taken down by it; those left are dropped.
    static std::unique_ptr<EnginePart> MakeState();
};

}  // namespace engine
