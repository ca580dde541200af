#pragma once

namespace engine {

// Transcendental functions that give the same bits on every IEEE-754 platform: the desktop's
// libm and the browser's differ in their last bits, and a replay must step the same physics
// in both. Each works in double with + - * / and sqrt only (built without contraction) and
// rounds once to float, within 1 ulp of the true value. Box2D is routed to them as well
// (third_party/Box2DStableMath.h).
class StableMath {
public:
    // Within 1 ulp for |radians| up to 2^23; beyond that, still the same bits everywhere.
    static float Sin(float radians);
    static float Cos(float radians);
    // The angle of (x, y) in [-pi, pi], with C's signed zeros and infinities.
    static float Atan2(float y, float x);
    static float Exp(float x);
    // C's powf, special values included.
    static float Pow(float base, float exponent);
    // The length of (x, y), without the lost digits of squaring in float.
    static float Hypot(float x, float y);
};

}  // namespace engine
