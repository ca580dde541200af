#pragma once

namespace engine {

// A part of the engine that takes part in every frame (physics, input, tweens, drawing).
class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    // Before the components' frame calls: input, network replies.
    virtual void BeforeFrame() {}
    // One fixed physics step of Time::FixedDeltaTime seconds.
    virtual void FixedStep(float) {}
    // After the frame calls and step routines: tweens.
    virtual void AfterFrame() {}
    // Once the frame's destruction is done: drawing.
    virtual void Render() {}
    // Called by ResetEngine once everything else is torn down: drop all state of the session.
    virtual void OnEngineReset() {}
};

// The frame loop. One frame, in order: the clocks advance; background scene loads; systems'
// BeforeFrame; components start; fixed steps for the scaled time that has built up;
// components' frame calls; step routines; systems' AfterFrame; destruction requested during
// the frame; systems' Render.
class FrameLoop {
public:
    // Steps past this many in one frame are dropped, so a long stall cannot snowball.
    static constexpr int MaxFixedStepsPerFrame = 8;

    static void RunFrame(float unscaledDeltaSeconds);
    // Systems are called in the order they were added; the caller keeps them alive.
    static void AddSystem(FrameSystem& system);
    static void RemoveSystem(FrameSystem& system);
};

// Tears down every scene, component, routine and pending request, lets every system drop its
// state and resets the clocks; the engine is then as at start-up. Systems stay registered.
void ResetEngine();

}  // namespace engine
