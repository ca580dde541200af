#include "engine/platform/StableMath.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace engine {
namespace {

constexpr double kPi = 0x1.921fb54442d18p+1;
constexpr double kTwoOverPi = 0x1.45f306dc9c883p-1;
// pi/2 in three parts; the first two have 26 significant bits, so that k times either is
// exact for every quadrant count k that a float below 2^23 can reach.
constexpr double kHalfPi1 = 0x1.921fb58p+0;
constexpr double kHalfPi2 = -0x1.dde974p-27;
constexpr double kHalfPi3 = 0x1.1a62633145c07p-54;
// ln 2 in two parts, the first with 32 significant bits for the same reason.
constexpr double kLn2Hi = 0x1.62e42ffp-1;
constexpr double kLn2Lo = -0x1.718432a1b0e26p-35;
constexpr double kOverLn2 = 0x1.71547652b82fep+0;
// Added to a double below 2^51 in size, rounds it to an integer (to nearest, as IEEE-754 does
// by default).
constexpr double kRoundingShift = 0x1.8p52;
constexpr double kTanEighthPi = 0.41421356237309503;
constexpr double kSqrtHalf = 0.70710678118654752;
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();
// Beyond these, expf is infinite or rounds to zero.
constexpr double kExpOverflow = 89;
constexpr double kExpUnderflow = -104;

// Horner's rule, the highest coefficient first.
template <std::size_t N>
double Polynomial(double x, const std::array<double, N>& coefficients) {
    double sum = 0;
    for (const double c : coefficients) sum = sum * x + c;
    return sum;
}

// Taylor series on |r| <= pi/4: the first term left out is below 2^-44 of the result, far
// below the half ulp of a float.
double SinNear(double r) {
    constexpr std::array<double, 6> kTerms = {1.0 / 6227020800, -1.0 / 39916800, 1.0 / 362880,
                                              -1.0 / 5040,      1.0 / 120,       -1.0 / 6};
    if (r == 0) return r;  // a sum would lose the sign of -0
    const double s = r * r;
    return r + r * s * Polynomial(s, kTerms);
}

double CosNear(double r) {
    constexpr std::array<double, 7> kTerms = {
        -1.0 / 87178291200, 1.0 / 479001600, -1.0 / 3628800, 1.0 / 40320,
        -1.0 / 720,         1.0 / 24,        -1.0 / 2};
    const double s = r * r;
    return 1 + s * Polynomial(s, kTerms);
}

// sin(radians + quarterTurns * pi/2), the angle reduced to [-pi/4, pi/4] about its nearest
// quarter turn (Cody and Waite).
float SinOfQuarterTurns(float radians, int quarterTurns) {
    if (!std::isfinite(radians)) return kNaN;
    const double x = radians;
    // The nearest quarter turn k, rounded by the shift, whose low bits then hold k's.
    const double shifted = x * kTwoOverPi + kRoundingShift;
    const double k = shifted - kRoundingShift;
    const auto quadrant = static_cast<int>(std::bit_cast<std::uint64_t>(shifted) & 3);
    // Reduced, 0 * kHalfPi2 would turn -0 into +0.
    const double r = k == 0 ? x : ((x - k * kHalfPi1) - k * kHalfPi2) - k * kHalfPi3;
    switch ((quadrant + quarterTurns) & 3) {
        case 0:
            return static_cast<float>(SinNear(r));
        case 1:
            return static_cast<float>(CosNear(r));
        case 2:
            return static_cast<float>(-SinNear(r));
        default:
            return static_cast<float>(-CosNear(r));
    }
}

// atan t for t in [0, 1]: moved to |t| <= tan(pi/8) about pi/4, its angle halved to
// |t| <= 0.2, then the Taylor series (the first term left out is below 2^-62).
double AtanUnit(double t) {
    constexpr std::array<double, 11> kTerms = {-1.0 / 23, 1.0 / 21, -1.0 / 19, 1.0 / 17,
                                               -1.0 / 15, 1.0 / 13, -1.0 / 11, 1.0 / 9,
                                               -1.0 / 7,  1.0 / 5,  -1.0 / 3};
    double base = 0;
    if (t > kTanEighthPi) {
        base = kPi / 4;
        t = (t - 1) / (t + 1);
    }
    t = t / (1 + std::sqrt(1 + t * t));
    const double s = t * t;
    return base + 2 * (t + t * s * Polynomial(s, kTerms));
}

// ln x for a positive finite x that came from a float (so a normal double): x = m 2^e with
// m in [sqrt(1/2), sqrt(2)), ln m = 2 atanh((m - 1) / (m + 1)).
double LogPositive(double x) {
    constexpr std::array<double, 10> kTerms = {1.0 / 21, 1.0 / 19, 1.0 / 17, 1.0 / 15, 1.0 / 13,
                                               1.0 / 11, 1.0 / 9,  1.0 / 7,  1.0 / 5,  1.0 / 3};
    const auto bits = std::bit_cast<std::uint64_t>(x);
    int exponent = static_cast<int>(bits >> 52 & 0x7ff) - 1022;
    double m = std::bit_cast<double>((bits & 0xfffffffffffffULL) | 0x3fe0000000000000ULL);
    if (m < kSqrtHalf) {
        m *= 2;
        exponent -= 1;
    }
    const double s = (m - 1) / (m + 1);
    const double z = s * s;
    return exponent * kLn2Hi + (exponent * kLn2Lo + 2 * (s + s * z * Polynomial(z, kTerms)));
}

// e^x rounded to float: x = k ln 2 + r with |r| <= ln(2)/2, e^r by its Taylor series (the
// first term left out is below 2^-58), and 2^k made from its bits.
float ExpToFloat(double x) {
    constexpr std::array<double, 14> kTerms = {1.0 / 6227020800,
                                               1.0 / 479001600,
                                               1.0 / 39916800,
                                               1.0 / 3628800,
                                               1.0 / 362880,
                                               1.0 / 40320,
                                               1.0 / 5040,
                                               1.0 / 720,
                                               1.0 / 120,
                                               1.0 / 24,
                                               1.0 / 6,
                                               1.0 / 2,
                                               1.0,
                                               1.0};
    if (std::isnan(x)) return kNaN;
    if (x > kExpOverflow) return kInfinity;
    if (x < kExpUnderflow) return 0;
    const double k = std::floor(x * kOverLn2 + 0.5);
    const double r = (x - k * kLn2Hi) - k * kLn2Lo;
    const auto scale = std::bit_cast<double>(static_cast<std::uint64_t>(k + 1023) << 52);
    return static_cast<float>(Polynomial(r, kTerms) * scale);
}

bool IsOddInteger(float x) {
    // Every float from 2^24 up is even.
    return std::fabs(x) < 0x1p24f && std::floor(x) == x && static_cast<std::int32_t>(x) % 2 != 0;
}

}  // namespace

float StableMath::Sin(float radians) {
    return SinOfQuarterTurns(radians, 0);
}

float StableMath::Cos(float radians) {
    return SinOfQuarterTurns(radians, 1);
}

float StableMath::Atan2(float y, float x) {
    if (std::isnan(x) || std::isnan(y)) return kNaN;
    if (y == 0) return std::signbit(x) ? std::copysign(static_cast<float>(kPi), y) : y;
    const double ax = std::fabs(static_cast<double>(x));
    const double ay = std::fabs(static_cast<double>(y));
    double angle;
    if (std::isinf(ax) && std::isinf(ay))
        angle = kPi / 4;
    else if (ay <= ax)
        angle = AtanUnit(ay / ax);
    else
        angle = kPi / 2 - AtanUnit(ax / ay);
    if (x < 0) angle = kPi - angle;
    return std::copysign(static_cast<float>(angle), y);
}

float StableMath::Exp(float x) {
    return ExpToFloat(x);
}

float StableMath::Pow(float base, float exponent) {
    if (exponent == 0 || base == 1) return 1;
    if (std::isnan(base) || std::isnan(exponent)) return kNaN;
    const double magnitude = std::fabs(static_cast<double>(base));
    if (std::isinf(exponent)) {
        if (magnitude == 1) return 1;
        return (magnitude < 1) == (exponent < 0) ? kInfinity : 0;
    }
    float result;
    if (magnitude == 0)
        result = exponent < 0 ? kInfinity : 0;
    else if (std::isinf(magnitude))
        result = exponent < 0 ? 0 : kInfinity;
    else if (base < 0 && std::floor(exponent) != exponent)
        return kNaN;
    else
        result = ExpToFloat(exponent * LogPositive(magnitude));
    return std::signbit(base) && IsOddInteger(exponent) ? -result : result;
}

float StableMath::Hypot(float x, float y) {
    if (std::isinf(x) || std::isinf(y)) return kInfinity;
    const double dx = x;
    const double dy = y;
    return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

}  // namespace engine
