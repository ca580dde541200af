/*
 * Runs one frame of the engine in a fixed order and keeps the systems that take part in it.
 * Systems are filed in one list for each phase, and RunFrame goes through each list at its place
 * among the scene, component, routine and destruction work. The lists and the time owed to fixed
 * steps belong to the running engine's LoopState.
 */
#include "engine/loop/FrameLoop.h"

#include <algorithm>
#include <vector>

#include "engine/core/EnginePart.h"
#include "engine/core/SceneManager.h"
#include "engine/core/shared/Destruction.h"
#include "engine/core/shared/Lifecycle.h"
#include "engine/core/shared/RoutineScheduler.h"
#include "engine/loop/Time.h"

namespace engine {
namespace {

// The steps allowed in one frame must cover the longest time a frame may count; a change to any of
// the three constants that breaks this fails to build.
static_assert(FrameLoop::MaxFixedStepsPerFrame * Time::FixedDeltaTime >= Time::MaxDeltaTime);

struct LoopState final : RunningPart<LoopState> {
    static constexpr const char* PartName = "the frame loop";
    // The systems that take part in each phase.
    std::vector<FrameSystem*> before, fixed, after, draw;
    // Scaled seconds that have passed but are not yet covered by a fixed step; carried from frame
    // to frame.
    float fixedTimeOwed = 0;
};

LoopState& TheLoop() {
    return LoopState::Current();
}

template <class Call>
void ForEachSystem(const std::vector<FrameSystem*>& systems, Call call) {
    // By index: a system may add another while it runs.
    for (std::size_t i = 0; i < systems.size(); ++i) call(*systems[i]);
}

void RunFixedSteps() {
    LoopState& loop = TheLoop();
    loop.fixedTimeOwed += Time::DeltaTime();
    int steps = 0;
    // With a step of 0.02 s, a frame of 0.05 s runs two steps and leaves 0.01 s owed, which brings
    // the next frame's step closer.
    while (loop.fixedTimeOwed >= Time::FixedDeltaTime && steps < FrameLoop::MaxFixedStepsPerFrame) {
        loop.fixedTimeOwed -= Time::FixedDeltaTime;
        ++steps;
        ForEachSystem(loop.fixed,
                      [](FrameSystem& system) { system.FixedStep(Time::FixedDeltaTime); });
    }
    // Only rounding can leave more than a step owed here.
    if (steps == FrameLoop::MaxFixedStepsPerFrame)
        loop.fixedTimeOwed = std::min(loop.fixedTimeOwed, Time::FixedDeltaTime);
}

}  // namespace

void FrameLoop::RunFrame(float unscaledDeltaSeconds) {
    const LoopState& loop = TheLoop();
    Time::BeginFrame(unscaledDeltaSeconds);
    // The routines' clock is read from Time, so Time must have advanced first.
    RoutineScheduler::SetClock({Time::GameTime(), Time::RealTimeSinceStartup()});
    SceneManager::Update();
    ForEachSystem(loop.before, [](FrameSystem& system) { system.BeforeFrame(); });
    Lifecycle::RunStarts();
    RunFixedSteps();
    Lifecycle::RunFrames();
    RoutineScheduler::ResumeDue();
    ForEachSystem(loop.after, [](FrameSystem& system) { system.AfterFrame(); });
    // Destruction waits until components, routines and systems have all run, and comes before
    // drawing, so Render sees the scene without the destroyed objects.
    Destruction::RunRequests();
    Lifecycle::Compact();
    ForEachSystem(loop.draw, [](FrameSystem& system) { system.Render(); });
}

void FrameLoop::AddSystem(FrameSystem& system, unsigned phases) {
    LoopState& loop = TheLoop();
    // The phases are bits, so one system can be put in several lists.
    if (phases & Before) loop.before.push_back(&system);
    if (phases & Fixed) loop.fixed.push_back(&system);
    if (phases & After) loop.after.push_back(&system);
    if (phases & Draw) loop.draw.push_back(&system);
}

void FrameLoop::RemoveSystem(FrameSystem& system) {
    LoopState& loop = TheLoop();
    // The lists do not record which phases a system asked for, so all four are searched; one that
    // lacks it stays as it is.
    for (auto* list : {&loop.before, &loop.fixed, &loop.after, &loop.draw})
        std::erase(*list, &system);
}

std::unique_ptr<EnginePart> FrameLoop::MakeState() {
    return std::make_unique<LoopState>();
}

}  // namespace engine
