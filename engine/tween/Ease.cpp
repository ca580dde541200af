/*
 * Maps linear progress to eased progress. EaseValue clamps its input and picks a curve; the quad,
 * cubic and back families are written only as in-curves, from which Out and InOut build the other
 * two shapes, while bounce and elastic have formulas of their own.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

using Curve = float (*)(float);

constexpr float kBackOvershoot = 1.70158f;
// The in-out back curve overshoots by the same share on each half.
constexpr float kInOutBackOvershoot = kBackOvershoot * 1.525f;

float InQuad(float t) {
    return t * t;
}

float InCubic(float t) {
    return t * t * t;
}

// Dips below 0 before rising: with overshoot 1.70158, t = 0.5 gives about -0.088.
float InBackBy(float t, float overshoot) {
    return (overshoot + 1) * t * t * t - overshoot * t * t;
}

float InBack(float t) {
    return InBackBy(t, kBackOvershoot);
}

float InBackWide(float t) {
    return InBackBy(t, kInOutBackOvershoot);
}

// The mirror image of an in-curve: fast start, slow end.
float Out(Curve in, float t) {
    return 1 - in(1 - t);
}

// The in-curve over the first half, its mirror over the second.
float InOut(Curve in, float t) {
    // Each half is scaled to half height, so they meet at 0.5. With InQuad, t = 0.75 gives 1 -
    // 0.25 / 2 = 0.875.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

// Four parabolas that meet at height 1. As k is span squared, the first reaches 1 at t = 1 / span;
// the second bottoms out at 0.75 and is back at 1 when t is 0.5 / span from its middle.
float OutBounce(float t) {
    constexpr float k = 7.5625f;
    constexpr float span = 2.75f;
    if (t < 1 / span) return k * t * t;
    if (t < 2 / span) {
        t -= 1.5f / span;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / span) {
        t -= 2.25f / span;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / span;
    return k * t * t + 0.984375f;
}

float OutElastic(float t) {
    // The formula misses 1 by about 0.0005 at t = 1, so the ends are returned as they are.
    if (t <= 0 || t >= 1) return t;
    constexpr float angularStep = 2 * std::numbers::pi_v<float> / 3;
    return std::exp2(-10 * t) * std::sin((t * 10 - 0.75f) * angularStep) + 1;
}

}  // namespace

float EaseValue(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return InQuad(t);
        case Ease::OutQuad:
            return Out(InQuad, t);
        case Ease::InOutQuad:
            return InOut(InQuad, t);
        case Ease::InCubic:
            return InCubic(t);
        case Ease::OutCubic:
            return Out(InCubic, t);
        case Ease::InOutCubic:
            return InOut(InCubic, t);
        case Ease::InBack:
            return InBack(t);
        case Ease::OutBack:
            return Out(InBack, t);
        case Ease::InOutBack:
            return InOut(InBackWide, t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::OutElastic:
            return OutElastic(t);
    }
    return t;
}

}  // namespace engine
