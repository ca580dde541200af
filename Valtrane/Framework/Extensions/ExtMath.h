#pragma once

#include <cstdint>

// Number helpers that read as methods of their argument. Angles are in radians except in
// ToTanByAngle. Conversions to int32 saturate at its bounds, and NaN gives 0.
class ExtMath {
public:
    // The most negative int32 has no positive counterpart and maps to itself.
    static std::int32_t ToAbs(std::int32_t value);
    static float ToAbs(float value);

    // The integer through single precision and back: unchanged up to 2^24 in size, the
    // nearest float beyond (saturated at the int32 bounds).
    static std::int32_t ToCeilToInt(std::int32_t value);
    static std::int32_t ToFloorToInt(std::int32_t value) { return ToCeilToInt(value); }
    // The smallest whole number not below the value, as a float.
    static float ToCeilToInt(float value);
    // The largest whole number not above the value.
    static std::int32_t ToFloorToInt(float value);

    static float ToSin(std::int32_t radians) { return ToSin(static_cast<float>(radians)); }
    static float ToSin(float radians);
    static float ToCos(std::int32_t radians) { return ToCos(static_cast<float>(radians)); }
    static float ToCos(float radians);
    static float ToTanByRadians(std::int32_t radians) {
        return ToTanByRadians(static_cast<float>(radians));
    }
    static float ToTanByRadians(float radians);
    // tan(degrees x 0.017453292), the factor in single precision.
    static float ToTanByAngle(std::int32_t degrees) {
        return ToTanByAngle(static_cast<float>(degrees));
    }
    static float ToTanByAngle(float degrees);
};
