/*
 * Keeps the running engine's clocks in one record that the getters read. BeginFrame advances game
 * and real time by capped amounts, while fixed time is worked out from the count of finished
 * steps, so no rounding builds up from repeated adding. Between BeginTick and EndTick, DeltaTime
 * and GameTime answer for the tick instead of the frame.
 */
#include "engine/loop/Time.h"

#include <algorithm>

#include "engine/core/EnginePart.h"

namespace engine {
namespace {

struct Clocks final : RunningPart<Clocks> {
    static constexpr const char* PartName = "the clocks";
    float delta = 0;
    float unscaledDelta = 0;
    double gameTime = 0;
    double realTime = 0;
    float scale = 1;
    std::uint64_t frames = 0;
    std::uint64_t steps = 0;
    std::uint64_t ticks = 0;
    bool inTick = false;
    bool tickSteps = false;
};

Clocks& TheClocks() {
    return Clocks::Current();
}

}  // namespace

float Time::DeltaTime() {
    const Clocks& clocks = TheClocks();
    if (clocks.inTick) return clocks.tickSteps ? FixedDeltaTime : 0.0f;
    return clocks.delta;
}
float Time::UnscaledDeltaTime() {
    return TheClocks().unscaledDelta;
}
double Time::GameTime() {
    const Clocks& clocks = TheClocks();
    if (!clocks.inTick) return clocks.gameTime;
    // The moment the tick's step brings the world to.
    return FixedTime() + (clocks.tickSteps ? FixedDeltaTime : 0.0);
}
double Time::RealTimeSinceStartup() {
    return TheClocks().realTime;
}
float Time::TimeScale() {
    return TheClocks().scale;
}
void Time::SetTimeScale(float scale) {
    TheClocks().scale = std::max(scale, 0.0f);
}
std::uint64_t Time::FrameCount() {
    return TheClocks().frames;
}
double Time::FixedTime() {
    return static_cast<double>(TheClocks().steps) * FixedDeltaTime;
}
std::uint64_t Time::TickCount() {
    return TheClocks().ticks;
}
bool Time::InTick() {
    return TheClocks().inTick;
}

void Time::BeginTick(bool steps) {
    Clocks& clocks = TheClocks();
    clocks.inTick = true;
    clocks.tickSteps = steps;
    ++clocks.ticks;
}

void Time::EndTick() {
    Clocks& clocks = TheClocks();
    // Counted only at the end: GameTime adds the running step itself and would otherwise count it
    // twice.
    if (clocks.tickSteps) ++clocks.steps;
    clocks.inTick = false;
}

void Time::BeginFrame(float unscaledDeltaSeconds) {
    Clocks& clocks = TheClocks();
    clocks.unscaledDelta = std::clamp(unscaledDeltaSeconds, 0.0f, MaxDeltaTime);
    // Capped again after scaling: a stall of 0.5 s counts 0.16 s, which a scale of 2 would raise
    // to 0.32 s.
    clocks.delta = std::min(clocks.unscaledDelta * clocks.scale, MaxDeltaTime);
    clocks.gameTime += clocks.delta;
    clocks.realTime += clocks.unscaledDelta;
    ++clocks.frames;
}

std::unique_ptr<EnginePart> Time::MakeState() {
    return std::make_unique<Clocks>();
}

}  // namespace engine
