/*
 * Holds StableMath's float functions against the standard library's. Over wide ranges the
 * fixed-seed samples from Draws go to both sides, and Ulps measures how far the results lie apart;
 * at most 1 is allowed. At zeros, infinities, NaN and overflow closeness is not enough, and
 * SameBits asks for the same float. The sampled cases are tables of function pointers, so a new
 * range is one more row.
 */
#include "engine/platform/StableMath.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <vector>

namespace {

using engine::StableMath;

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
// Also the length of both sample lists in the two-argument test, which walks them with one index.
constexpr int kSamples = 200000;

// Floats in order as integers: the difference of two is the number of floats between them.
std::int64_t Ordered(float x) {
    const auto bits = static_cast<std::int64_t>(std::bit_cast<std::uint32_t>(x));
    // The raw bits of negative floats grow away from zero, so they are mirrored: 0x80000001, the
    // smallest negative float, becomes -1. Both zeros become 0. The 64-bit type leaves room for
    // the subtraction.
    return bits & 0x80000000 ? 0x80000000 - bits : bits;
}

// Works across zero as well: the smallest negative and the smallest positive float are 2 apart.
// NaN has no place in this order, so SameBits handles it.
std::int64_t Ulps(float a, float b) {
    return std::llabs(Ordered(a) - Ordered(b));
}

bool SameBits(float a, float b) {
    // Any NaN equals any other, whatever its sign or payload. Everything else goes by bits, since
    // == would take 0.0f and -0.0f for the same.
    return (std::isnan(a) && std::isnan(b)) ||
           std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

struct Range {
    float low, high;
};

// Evenly drawn floats of a range, the same on every run.
std::vector<float> Draws(Range range, std::uint64_t seed) {
    std::mt19937_64 generator(seed);
    std::uniform_real_distribution<float> uniform(range.low, range.high);
    std::vector<float> draws(kSamples);
    for (float& x : draws) x = uniform(generator);
    // The distribution leaves its upper end out, and hitting the lower one is luck, so both ends
    // are put in by hand.
    draws.front() = range.low;
    draws.back() = range.high;
    return draws;
}

struct UnaryCase {
    const char* name;
    float (*ours)(float);
    // The table fills this with lambdas that take a double, since a bare std::sin names several
    // overloads.
    double (*reference)(double);
    std::vector<Range> ranges;
};

// The reference is libm's double function, rounded to float: within 1 ulp of the true value.
TEST(StableMathTest, OneArgumentFunctionsAreWithinAnUlpOfLibmOverTheirRanges) {
    // The Exp row from -103.9 to -87 covers results that sink below the smallest normal float, and
    // 88.72 stays just under the overflow.
    const std::vector<UnaryCase> cases = {
        {"Sin",
         StableMath::Sin,
         [](double x) { return std::sin(x); },
         {{-0.7854f, 0.7854f}, {-10, 10}, {-1000, 1000}, {1e5f, 8388608}, {1e-30f, 1e-3f}}},
        {"Cos",
         StableMath::Cos,
         [](double x) { return std::cos(x); },
         {{-0.7854f, 0.7854f}, {-10, 10}, {-1000, 1000}, {-8388608, -1e5f}, {1e-30f, 1e-3f}}},
        {"Exp",
         StableMath::Exp,
         [](double x) { return std::exp(x); },
         {{-1, 1}, {-87, 88.72f}, {-103.9f, -87}, {-1e-6f, 1e-6f}}},
    };
    for (const UnaryCase& c : cases) {
        for (const Range& range : c.ranges) {
            std::int64_t worst = 0;
            float worstAt = 0;
            for (const float x : Draws(range, 7)) {
                const std::int64_t ulps = Ulps(c.ours(x), static_cast<float>(c.reference(x)));
                // Keeps only the worst sample, so a bad range gives one message with its input
                // instead of thousands.
                if (ulps > worst) worst = ulps, worstAt = x;
            }
            EXPECT_LE(worst, 1) << c.name << " on [" << range.low << ", " << range.high
                                << "], worst at " << worstAt;
        }
    }
}

struct BinaryCase {
    const char* name;
    float (*ours)(float, float);
    double (*reference)(double, double);
    Range first, second;
};

TEST(StableMathTest, TwoArgumentFunctionsAreWithinAnUlpOfLibmOverTheirRanges) {
    const auto atan2 = [](double y, double x) { return std::atan2(y, x); };
    const auto pow = [](double x, double y) { return std::pow(x, y); };
    const auto hypot = [](double x, double y) { return std::hypot(x, y); };
    // The last row is there for squaring: 1e20 squared is 1e40, beyond a float's limit of about
    // 3.4e38, though the true length fits easily.
    const std::vector<BinaryCase> cases = {
        {"Atan2", StableMath::Atan2, atan2, {-100, 100}, {-100, 100}},
        {"Atan2", StableMath::Atan2, atan2, {-1e-3f, 1e-3f}, {-1e3f, 1e3f}},
        {"Atan2", StableMath::Atan2, atan2, {-1e30f, 1e30f}, {-1e-30f, 1e-30f}},
        // The aim step: a share of the way left, to a frame's share of a reference frame.
        {"Pow", StableMath::Pow, pow, {0, 1}, {0, 10}},
        {"Pow", StableMath::Pow, pow, {0.5f, 2}, {-100, 100}},
        {"Pow", StableMath::Pow, pow, {1e-3f, 1e3f}, {-12, 12}},
        {"Hypot", StableMath::Hypot, hypot, {-1e4f, 1e4f}, {-1e4f, 1e4f}},
        {"Hypot", StableMath::Hypot, hypot, {-1e-20f, 1e-20f}, {-1e20f, 1e20f}},
    };
    for (const BinaryCase& c : cases) {
        // Different seeds, because equal ranges such as Hypot's first row would otherwise give a
        // == b in every pair.
        const std::vector<float> firsts = Draws(c.first, 11);
        const std::vector<float> seconds = Draws(c.second, 13);
        std::int64_t worst = 0;
        float worstA = 0, worstB = 0;
        for (int i = 0; i < kSamples; ++i) {
            const float a = firsts[i], b = seconds[i];
            const std::int64_t ulps = Ulps(c.ours(a, b), static_cast<float>(c.reference(a, b)));
            if (ulps > worst) worst = ulps, worstA = a, worstB = b;
        }
        EXPECT_LE(worst, 1) << c.name << " over [" << c.first.low << ", " << c.first.high << "] x ["
                            << c.second.low << ", " << c.second.high << "], worst at (" << worstA
                            << ", " << worstB << ")";
    }
}

TEST(StableMathTest, PowOfANegativeBaseToAnIntegerKeepsItsSign) {
    for (const float base : {-0.5f, -1.5f, -2.0f, -10.0f}) {
        for (int exponent = -9; exponent <= 9; ++exponent) {
            const float ours = StableMath::Pow(base, static_cast<float>(exponent));
            // Odd exponents must come out negative, as in (-2)^-3 = -0.125. A lost sign puts the
            // results far more than 1 ulp apart.
            const auto reference = static_cast<float>(std::pow(double{base}, exponent));
            EXPECT_LE(Ulps(ours, reference), 1) << base << " ^ " << exponent;
        }
    }
}

struct Special {
    float a, b;
};

// C's special values, bit for bit as glibc gives them: signed zeros, infinities, NaN.
TEST(StableMathTest, SpecialValuesAreCs) {
    // The reference here is the library's float overload, not its double one rounded. The last two
    // values are subnormal.
    const std::vector<float> unary = {0.0f, -0.0f, kInf, -kInf, kNaN, 1e-40f, -1e-40f};
    for (const float x : unary) {
        EXPECT_TRUE(SameBits(StableMath::Sin(x), std::sin(x))) << "Sin(" << x << ")";
        EXPECT_TRUE(SameBits(StableMath::Cos(x), std::cos(x))) << "Cos(" << x << ")";
        EXPECT_TRUE(SameBits(StableMath::Exp(x), std::exp(x))) << "Exp(" << x << ")";
    }
    // Past both ends of Exp's range: the first two overflow to infinity, the last two sink to
    // zero.
    for (const float x : {89.0f, 1000.0f, -104.0f, -1000.0f})
        EXPECT_TRUE(SameBits(StableMath::Exp(x), std::exp(x))) << "Exp(" << x << ")";

    // Chosen for the rules on pairs. An odd whole exponent keeps a negative base's sign while 0.5
    // gives NaN, and the sign of a zero decides between pi and -pi in Atan2(0, -1).
    const std::vector<float> edges = {0.0f, -0.0f, 1.0f, -1.0f, 3.0f, -3.0f,
                                      0.5f, -0.5f, kInf, -kInf, kNaN};
    for (const float a : edges) {
        for (const float b : edges) {
            EXPECT_TRUE(SameBits(StableMath::Atan2(a, b), std::atan2(a, b)))
                << "Atan2(" << a << ", " << b << ")";
            EXPECT_TRUE(SameBits(StableMath::Pow(a, b), std::pow(a, b)))
                << "Pow(" << a << ", " << b << ")";
            EXPECT_TRUE(SameBits(StableMath::Hypot(a, b), std::hypot(a, b)))
                << "Hypot(" << a << ", " << b << ")";
        }
    }
}

}  // namespace
