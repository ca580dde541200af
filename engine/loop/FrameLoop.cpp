#include "engine/loop/FrameLoop.h"

#include <algorithm>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/core/internal/Destruction.h"
#include "engine/core/internal/Lifecycle.h"
#include "engine/core/internal/RoutineScheduler.h"
#include "engine/loop/Time.h"

namespace engine {
namespace {

struct LoopState {
    std::vector<FrameSystem*> systems;
    float fixedTimeOwed = 0;
};

LoopState& TheLoop() {
    static LoopState* loop = new LoopState;
    return *loop;
}

template <class Call>
void ForEachSystem(Call call) {
    // By index: a system may add another while it runs.
    auto& systems = TheLoop().systems;
    for (std::size_t i = 0; i < systems.size(); ++i) call(*systems[i]);
}

void RunFixedSteps() {
    LoopState& loop = TheLoop();
    loop.fixedTimeOwed += Time::DeltaTime();
    int steps = 0;
    while (loop.fixedTimeOwed >= Time::FixedDeltaTime && steps < FrameLoop::MaxFixedStepsPerFrame) {
        loop.fixedTimeOwed -= Time::FixedDeltaTime;
        ++steps;
        ForEachSystem([](FrameSystem& system) { system.FixedStep(Time::FixedDeltaTime); });
    }
    if (steps == FrameLoop::MaxFixedStepsPerFrame)
        loop.fixedTimeOwed = std::min(loop.fixedTimeOwed, Time::FixedDeltaTime);
}

}  // namespace

void FrameLoop::RunFrame(float unscaledDeltaSeconds) {
    Time::BeginFrame(unscaledDeltaSeconds);
    SceneManager::Update();
    ForEachSystem([](FrameSystem& system) { system.BeforeFrame(); });
    Lifecycle::RunStarts();
    RunFixedSteps();
    Lifecycle::RunFrames();
    RoutineScheduler::ResumeDue();
    ForEachSystem([](FrameSystem& system) { system.AfterFrame(); });
    Destruction::RunRequests();
    Lifecycle::Compact();
    ForEachSystem([](FrameSystem& system) { system.Render(); });
}

void FrameLoop::AddSystem(FrameSystem& system) {
    TheLoop().systems.push_back(&system);
}

void FrameLoop::RemoveSystem(FrameSystem& system) {
    std::erase(TheLoop().systems, &system);
}

void ResetEngine() {
    SceneManager::Reset();
    Destruction::RunRequests();
    Destruction::Reset();
    RoutineScheduler::Reset();
    Lifecycle::Compact();
    ForEachSystem([](FrameSystem& system) { system.OnEngineReset(); });
    TheLoop().fixedTimeOwed = 0;
    Time::Reset();
}

}  // namespace engine
