/*
 * Forwards to the standard math functions, with SaturatedInt guarding the conversions from float
 * to int32, since casting a float outside the target's range is undefined in C++.
 */
#include "Valtrane/Framework/Extensions/ExtMath.h"

#include <cmath>
#include <limits>

namespace {

std::int32_t SaturatedInt(float value) {
    using Limits = std::numeric_limits<std::int32_t>;
    // NaN fails both comparisons below and would otherwise reach the cast.
    if (std::isnan(value)) return 0;
    // 2^31 is exactly representable; every float below it fits.
    if (value >= 2147483648.0f) return Limits::max();
    if (value <= static_cast<float>(Limits::min())) return Limits::min();
    return static_cast<std::int32_t>(value);
}

}  // namespace

std::int32_t ExtMath::ToAbs(std::int32_t value) {
    if (value >= 0) return value;
    // Unsigned subtraction wraps where signed negation would overflow: -5 gives 5.
    return static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(value));
}

float ExtMath::ToAbs(float value) {
    return std::fabs(value);
}

std::int32_t ExtMath::ToCeilToInt(std::int32_t value) {
    // 16777217 comes back as 16777216; the largest int32 rounds up to 2^31 as a float and is
    // clamped back.
    return SaturatedInt(static_cast<float>(value));
}

float ExtMath::ToCeilToInt(float value) {
    return std::ceil(value);
}

std::int32_t ExtMath::ToFloorToInt(float value) {
    // The cast alone would cut toward zero; with floor first, -1.5 gives -2.
    return SaturatedInt(std::floor(value));
}

float ExtMath::ToSin(float radians) {
    return std::sin(radians);
}

float ExtMath::ToCos(float radians) {
    return std::cos(radians);
}

float ExtMath::ToTanByRadians(float radians) {
    return std::tan(radians);
}

float ExtMath::ToTanByAngle(float degrees) {
    return std::tan(degrees * 0.017453292f);
}
