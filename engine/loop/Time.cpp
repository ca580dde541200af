/*
 * Keeps the clocks of the current engine in one Clocks object. BeginFrame advances them once a
 * frame and the getters only read them, so every caller sees the same times until the next frame
 * begins.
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
};

Clocks& TheClocks() {
    return Clocks::Current();
}

}  // namespace

float Time::DeltaTime() {
    return TheClocks().delta;
}
float Time::UnscaledDeltaTime() {
    return TheClocks().unscaledDelta;
}
double Time::GameTime() {
    return TheClocks().gameTime;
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

void Time::BeginFrame(float unscaledDeltaSeconds) {
    Clocks& clocks = TheClocks();
    clocks.unscaledDelta = std::clamp(unscaledDeltaSeconds, 0.0f, MaxDeltaTime);
    // Bounded a second time, after scaling: 0.1 s at a scale of 3 would be 0.3 s but counts 0.16
    // s, while real time still gains 0.1 s.
    clocks.delta = std::min(clocks.unscaledDelta * clocks.scale, MaxDeltaTime);
    clocks.gameTime += clocks.delta;
    clocks.realTime += clocks.unscaledDelta;
    ++clocks.frames;
}

std::unique_ptr<EnginePart> Time::MakeState() {
    return std::make_unique<Clocks>();
}

}  // namespace engine
