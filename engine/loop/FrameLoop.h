#pragma once

#include <memory>
#include <type_traits>

#include "engine/core/Overrides.h"

namespace engine {

class EnginePart;

// A part of the engine that takes part in every frame (physics, input, tweens, drawing).
class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    // Before components start and the ticks: the canvases fitted to the screen, input's
    // frame-numbered lines.
    virtual void BeforeFrame() {}
    // At the start of each tick, before the components' step calls: input.
    virtual void BeforeStep() {}
    // One fixed physics step of Time::FixedDeltaTime seconds.
    virtual void FixedStep(float) {}
    // After the frame calls and step routines: tweens.
    virtual void AfterFrame() {}
    // Once the frame's destruction is done: drawing.
    virtual void Render() {}
};

// The frame loop. One frame, in order: the clocks advance; background scene loads; systems'
// BeforeFrame; components start; the ticks; components' frame calls; step routines that wait
// for a frame, real time or a condition; systems' AfterFrame; destruction requested during the
// frame; systems' Render.
//
// A tick is where the game is decided, so that the frame rate changes nothing: while the game
// clock runs, one tick for each fixed step that the scaled time built up owes; while it is
// stopped (time scale 0), one tick a frame that makes no step. A tick, in order: systems'
// BeforeStep (the input of the tick); components created since the last pass start;
// components' step calls; step routines whose game-time wait is over; a stepping tick's fixed
// step (physics). A clock stopped during a tick drops the steps the frame still owed.
class FrameLoop {
public:
    // A frame makes at most this many steps: the steps of Time::MaxDeltaTime, the most a frame
    // counts, so no time is lost to the physics that the rest of the frame sees.
    static constexpr int MaxFixedStepsPerFrame = 8;

    static void RunFrame(double unscaledDeltaSeconds);
    // While paused, frames run no tick: the game stands still and is drawn (a paused replay).
    static void PauseTicks(bool paused);
    // Systems are called in the order they were added; the caller keeps them alive, and a
    // system stays in the loop of the running engine only. A system of a final type is called
    // only in the phases its type defines.
    template <class T>
    static void AddSystem(T& system) {
        AddSystem(system, PhasesOf<T>());
    }
    static void RemoveSystem(FrameSystem& system);

private:
    enum Phase : unsigned { Before = 1, Fixed = 2, After = 4, Draw = 8, Step = 16, All = 31 };
    template <class T>
    static constexpr unsigned PhasesOf() {
        if constexpr (!std::is_final_v<T>) {
            return All;
        } else {
            unsigned phases = 0;
            if (!requires { requires kBasesOwn<FrameSystem, decltype(&T::BeforeFrame)>; })
                phases |= Before;
            if (!requires { requires kBasesOwn<FrameSystem, decltype(&T::FixedStep)>; })
                phases |= Fixed;
            if (!requires { requires kBasesOwn<FrameSystem, decltype(&T::BeforeStep)>; })
                phases |= Step;
            if (!requires { requires kBasesOwn<FrameSystem, decltype(&T::AfterFrame)>; })
                phases |= After;
            if (!requires { requires kBasesOwn<FrameSystem, decltype(&T::Render)>; })
                phases |= Draw;
            return phases;
        }
    }
    static void AddSystem(FrameSystem& system, unsigned phases);

    friend class Engine;
    // The loop of one engine, with no systems and no time owed to the fixed steps.
    static std::unique_ptr<EnginePart> MakeState();
};

}  // namespace engine
