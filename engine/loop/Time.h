#pragma once

#include <cstdint>
#include <memory>

namespace engine {

class EnginePart;

// The clocks of the frame loop. Game time is scaled by the time scale; real time is not.
// Inside a tick (FrameLoop: what decides the game runs there), DeltaTime is the tick's step
// (FixedDeltaTime, or 0 while the clock is stopped) and GameTime is the moment its step brings
// the world to, FixedTime plus that step: the same at every frame rate.
// Both advance only when the frame loop runs a frame, so a headless run with a fixed frame
// step is exactly repeatable. A frame counts at most MaxDeltaTime, scaled or not: after a
// stall (a window dragged, a phone call) the game goes on where it stopped, and the physics
// steps, the timers and the tweens have all seen the same time.
class Time {
public:
    // Seconds between the physics steps.
    static constexpr float FixedDeltaTime = 0.02f;
    // The most a frame counts: as many physics steps as a frame makes at most.
    static constexpr float MaxDeltaTime = 8 * FixedDeltaTime;

    // Scaled seconds of the current frame.
    static float DeltaTime();
    static float UnscaledDeltaTime();
    // Scaled seconds since the engine started.
    static double GameTime();
    // Unscaled seconds since the engine started.
    static double RealTimeSinceStartup();
    static float TimeScale();
    // A negative scale counts as 0.
    static void SetTimeScale(float scale);
    // Frames begun since the engine started.
    static std::uint64_t FrameCount();
    // Seconds of game time covered by the fixed steps done: their count times FixedDeltaTime.
    static double FixedTime();
    // Ticks begun since the engine started, stepping or not.
    static std::uint64_t TickCount();
    // Whether a tick is running.
    static bool InTick();

    // Called by the frame loop at the start of each frame.
    static void BeginFrame(float unscaledDeltaSeconds);
    // Called by the frame loop around each tick; a stepping tick adds one fixed step to
    // FixedTime when it ends.
    static void BeginTick(bool steps);
    static void EndTick();

private:
    friend class Engine;

    // The clocks of one engine, all at 0 and a time scale of 1.
    static std::unique_ptr<EnginePart> MakeState();
};

}  // namespace engine
