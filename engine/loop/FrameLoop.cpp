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
    std::vector<FrameSystem*> before, beforeStep, fixed, after, draw;
    // Kept in double, so that frames of any rate owe their steps at the same game times.
    double fixedTimeOwed = 0;
    bool ticksPaused = false;
};

LoopState& TheLoop() {
    return LoopState::Current();
}

template <class Call>
void ForEachSystem(const std::vector<FrameSystem*>& systems, Call call) {
    // By index: a system may add another while it runs.
    for (std::size_t i = 0; i < systems.size(); ++i) call(*systems[i]);
}

// Far below any gap between a frame's time and a step's that is not a true tie, far above what
// sums of frame lengths round off: ties fall the same way at every frame rate.
constexpr double kStepSlack = 1e-9;

void RunTick(bool steps) {
    LoopState& loop = TheLoop();
    Time::BeginTick(steps);
    RoutineScheduler::SetClock({Time::GameTime(), Time::RealTimeSinceStartup()});
    ForEachSystem(loop.beforeStep, [](FrameSystem& system) { system.BeforeStep(); });
    Lifecycle::RunStarts();
    Lifecycle::RunSteps();
    RoutineScheduler::ResumeDue(RoutineScheduler::Pass::Tick);
    if (steps)
        ForEachSystem(loop.fixed,
                      [](FrameSystem& system) { system.FixedStep(Time::FixedDeltaTime); });
    Time::EndTick();
}

bool ClockStopped() {
    return Time::TimeScale() <= 0;
}

// The scaled length of a frame, as the clocks count it but in double.
double ScaledFrame(double unscaledDeltaSeconds) {
    const double max = Time::MaxDeltaTime;
    return std::min(std::clamp(unscaledDeltaSeconds, 0.0, max) * Time::TimeScale(), max);
}

void RunTicks(double unscaledDeltaSeconds) {
    LoopState& loop = TheLoop();
    if (loop.ticksPaused) return;
    if (ClockStopped()) {
        loop.fixedTimeOwed = 0;
        return RunTick(false);
    }
    loop.fixedTimeOwed += ScaledFrame(unscaledDeltaSeconds);
    int steps = 0;
    while (loop.fixedTimeOwed + kStepSlack >= Time::FixedDeltaTime &&
           steps < FrameLoop::MaxFixedStepsPerFrame) {
        loop.fixedTimeOwed -= Time::FixedDeltaTime;
        ++steps;
        RunTick(true);
        if (ClockStopped()) {
            loop.fixedTimeOwed = 0;
            return;
        }
    }
    // Only rounding can leave more than a step owed here.
    if (steps == FrameLoop::MaxFixedStepsPerFrame)
        loop.fixedTimeOwed = std::min<double>(loop.fixedTimeOwed, Time::FixedDeltaTime);
}

}  // namespace

void FrameLoop::RunFrame(double unscaledDeltaSeconds) {
    const LoopState& loop = TheLoop();
    Time::BeginFrame(static_cast<float>(unscaledDeltaSeconds));
    // Waits of game time count the fixed steps, wherever they begin.
    const auto frameClock = [] {
        RoutineScheduler::SetClock({Time::FixedTime(), Time::RealTimeSinceStartup()});
    };
    frameClock();
    SceneManager::Update();
    ForEachSystem(loop.before, [](FrameSystem& system) { system.BeforeFrame(); });
    Lifecycle::RunStarts();
    RunTicks(unscaledDeltaSeconds);
    frameClock();
    Lifecycle::RunFrames();
    RoutineScheduler::ResumeDue(RoutineScheduler::Pass::Frame);
    ForEachSystem(loop.after, [](FrameSystem& system) { system.AfterFrame(); });
    Destruction::RunRequests();
    Lifecycle::Compact();
    ForEachSystem(loop.draw, [](FrameSystem& system) { system.Render(); });
}

void FrameLoop::PauseTicks(bool paused) {
    TheLoop().ticksPaused = paused;
}

void FrameLoop::AddSystem(FrameSystem& system, unsigned phases) {
    LoopState& loop = TheLoop();
    if (phases & Before) loop.before.push_back(&system);
    if (phases & Step) loop.beforeStep.push_back(&system);
    if (phases & Fixed) loop.fixed.push_back(&system);
    if (phases & After) loop.after.push_back(&system);
    if (phases & Draw) loop.draw.push_back(&system);
}

void FrameLoop::RemoveSystem(FrameSystem& system) {
    LoopState& loop = TheLoop();
    for (auto* list : {&loop.before, &loop.beforeStep, &loop.fixed, &loop.after, &loop.draw})
        std::erase(*list, &system);
}

std::unique_ptr<EnginePart> FrameLoop::MakeState() {
    return std::make_unique<LoopState>();
}

}  // namespace engine
