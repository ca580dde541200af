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
    // Which waits a pass looks at: game-time waits are over only at a tick, so that the frame
    // rate never changes when they end; the others once a frame, after the frame calls.
    enum class Pass { Tick, Frame };
    // Resumes every routine whose wait of the pass's kinds is over.
    static void ResumeDue(Pass pass);
    // The routines of one engine, made and taken down by it; those left are dropped.
    static std::unique_ptr<EnginePart> MakeState();
};

}  // namespace engine
