#pragma once

#include <memory>
#include <vector>

namespace engine {

class EnginePart;

// The running engine: it makes the engine's systems, the frame loop runs them, and it takes
// them down again. One runs at a time; the program makes it after Platform::Start and
// destroys it before Platform::Stop, each test fixture around each case.
//
// Made in this order, and taken down in the reverse one:
//   1. the frame loop and the clocks (at 0, time scale 1);
//   2. the systems, in the order the frame calls them within each phase: the physics world
//      (fixed steps), the scene renderer (before the frame: the canvases fit to the screen;
//      render), ui's canvas drawing (the renderer's draw source), input (before the frame),
//      the mixer's channels and the tweens (after the frame);
//   3. what holds the game: the lifecycle's lists, the destruction requests, the step
//      routines and last the scenes.
// So the scenes go first: every component is torn down while the physics world, the mixer
// and the tweens that hold its bodies, sounds and tweens still run; then the routines left,
// then the systems, then the loop and the clocks.
//
// The engine's systems are reached through their own static accessors
// (PhysicsWorld::Instance(), Time, SceneManager...); using one while no engine runs logs one
// line naming it and aborts.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Takes every system down and makes them anew, as destroying the engine and making
    // another would.
    void Restart();

private:
    void MakeParts();
    void TakeDownParts();

    std::vector<std::unique_ptr<EnginePart>> parts_;
};

// Restarts the running engine: everything made since it started is gone, the clocks read 0.
void ResetEngine();

}  // namespace engine
