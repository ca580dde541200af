/*
 * Builds the engine's parts into one vector and destroys them from its back, so the order in
 * MakeParts alone decides both start and teardown. The constructor and Restart share that path,
 * and a file-wide pointer to the one engine lets ResetEngine reach it.
 */
#include "engine/Engine.h"

#include "engine/audio/internal/MixerChannels.h"
#include "engine/core/EnginePart.h"
#include "engine/core/SceneManager.h"
#include "engine/core/shared/Destruction.h"
#include "engine/core/shared/Lifecycle.h"
#include "engine/core/shared/RoutineScheduler.h"
#include "engine/input/internal/InputSystem.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/internal/SceneRenderer.h"
#include "engine/tween/internal/TweenSystem.h"
#include "engine/ui/internal/CanvasDrawing.h"

namespace engine {
namespace {

Engine* running = nullptr;

// Needs the frame loop's state, which is why MakeParts creates that first. The loop gets a
// reference while the returned pointer owns the system.
template <class System>
std::unique_ptr<EnginePart> InLoop(System* system) {
    FrameLoop::AddSystem(*system);
    return std::unique_ptr<EnginePart>(system);
}

}  // namespace

Engine::Engine() {
    if (running) SecondEngineFor("the engine");
    running = this;
    MakeParts();
}

Engine::~Engine() {
    TakeDownParts();
    // Cleared last, so the engine still counts as running while its parts go.
    running = nullptr;
}

void Engine::Restart() {
    TakeDownParts();
    MakeParts();
}

void Engine::MakeParts() {
    parts_.push_back(FrameLoop::MakeState());
    parts_.push_back(Time::MakeState());
    parts_.push_back(InLoop(new PhysicsWorld));
    parts_.push_back(InLoop(new SceneRenderer));
    parts_.emplace_back(new CanvasDrawing);
    parts_.push_back(InLoop(new InputSystem));
    parts_.push_back(InLoop(new MixerChannels));
    parts_.push_back(InLoop(new TweenSystem));
    parts_.push_back(Lifecycle::MakeState());
    parts_.push_back(Destruction::MakeState());
    parts_.push_back(RoutineScheduler::MakeState());
    parts_.push_back(SceneManager::MakeState());
}

// Pops one by one because the standard does not fix the order in which a vector destroys its
// elements.
void Engine::TakeDownParts() {
    while (!parts_.empty()) parts_.pop_back();
}

void ResetEngine() {
    if (!running) NoEngineFor("the engine");
    running->Restart();
}

}  // namespace engine
