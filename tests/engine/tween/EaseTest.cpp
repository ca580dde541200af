/*
 * Checks the easing curves as plain functions from time to progress, with no frames run. One test
 * compares single points with values worked out by hand; the others look at the ends, the
 * overshoot and the range of whole curves. Extremes are found by sampling, so those checks are
 * only as fine as the sample grid.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "engine/tween/Ease.h"

using engine::Ease;
using engine::EaseValue;

namespace {

// The tests of end values and range loop over this list, so a curve left out of it skips both.
constexpr std::array kAllEases = {
    Ease::Linear,  Ease::InQuad,    Ease::OutQuad,    Ease::InOutQuad,
    Ease::InCubic, Ease::OutCubic,  Ease::InOutCubic, Ease::InBack,
    Ease::OutBack, Ease::InOutBack, Ease::OutBounce,  Ease::OutElastic,
};

struct KeyPoint {
    Ease ease;
    float t;
    float expected;
};

// Values worked out by hand from Penner's formulas (back overshoot s = 1.70158).
constexpr KeyPoint kKeyPoints[] = {
    {Ease::Linear, 0.3f, 0.3f},          {Ease::InQuad, 0.5f, 0.25f},
    {Ease::OutQuad, 0.5f, 0.75f},        {Ease::InOutQuad, 0.25f, 0.125f},
    {Ease::InOutQuad, 0.75f, 0.875f},    {Ease::InCubic, 0.5f, 0.125f},
    {Ease::OutCubic, 0.5f, 0.875f},      {Ease::InOutCubic, 0.25f, 0.0625f},
    {Ease::InOutCubic, 0.75f, 0.9375f},  {Ease::InBack, 0.25f, -0.0641366f},
    {Ease::InBack, 0.5f, -0.0876975f},   {Ease::InBack, 0.75f, 0.1825903f},
    {Ease::OutBack, 0.25f, 0.8174097f},  {Ease::OutBack, 0.5f, 1.0876975f},
    {Ease::OutBack, 0.75f, 1.0641366f},  {Ease::InOutBack, 0.25f, -0.0996818f},
    {Ease::InOutBack, 0.5f, 0.5f},       {Ease::InOutBack, 0.75f, 1.0996818f},
    {Ease::OutBounce, 0.2f, 0.3025f},    {Ease::OutBounce, 0.5f, 0.765625f},
    {Ease::OutBounce, 0.6f, 0.7725f},    {Ease::OutBounce, 0.9f, 0.988125f},
    {Ease::OutElastic, 0.1f, 1.25f},     {Ease::OutElastic, 0.3f, 0.875f},
    {Ease::OutElastic, 0.5f, 1.015625f},
};

// Takes the highest of 1001 evenly spaced samples, both ends included; -10 merely has to lose to
// the first one.
float Peak(Ease ease) {
    float peak = -10;
    for (int i = 0; i <= 1000; ++i) peak = std::max(peak, EaseValue(ease, i / 1000.0f));
    return peak;
}

float Trough(Ease ease) {
    float trough = 10;
    for (int i = 0; i <= 1000; ++i) trough = std::min(trough, EaseValue(ease, i / 1000.0f));
    return trough;
}

TEST(EaseTest, CurvesMatchTheFormulasAtKeyPoints) {
    for (const KeyPoint& point : kKeyPoints)
        EXPECT_NEAR(EaseValue(point.ease, point.t), point.expected, 1e-5f)
            << "ease " << static_cast<int>(point.ease) << " at t = " << point.t;
}

TEST(EaseTest, EveryCurveRunsFromZeroToOneAndClampsOutsideTheRange) {
    for (Ease ease : kAllEases) {
        SCOPED_TRACE(static_cast<int>(ease));
        EXPECT_FLOAT_EQ(EaseValue(ease, 0), 0);
        EXPECT_FLOAT_EQ(EaseValue(ease, 1), 1);
        EXPECT_FLOAT_EQ(EaseValue(ease, -0.5f), 0);
        EXPECT_FLOAT_EQ(EaseValue(ease, 1.5f), 1);
    }
}

TEST(EaseTest, BackCurvesOvershootByAboutTenPercent) {
    // The extremes fall between samples, but a curve is so flat there that steps of 0.001 stay
    // within the tolerance.
    EXPECT_NEAR(Peak(Ease::OutBack), 1.1f, 1e-3f);
    EXPECT_NEAR(Trough(Ease::InBack), -0.1f, 1e-3f);
    EXPECT_NEAR(Peak(Ease::InOutBack), 1.1f, 1e-3f);
    EXPECT_NEAR(Trough(Ease::InOutBack), -0.1f, 1e-3f);
}

TEST(EaseTest, OnlyBackAndElasticCurvesLeaveTheUnitRange) {
    for (Ease ease : kAllEases) {
        const bool overshoots = ease == Ease::InBack || ease == Ease::OutBack ||
                                ease == Ease::InOutBack || ease == Ease::OutElastic;
        // The margin absorbs float rounding at 0 and 1. Comparing both flags also catches a back
        // or elastic curve that stops overshooting.
        const bool leaves = Peak(ease) > 1 + 1e-6f || Trough(ease) < -1e-6f;
        EXPECT_EQ(leaves, overshoots) << "ease " << static_cast<int>(ease);
    }
}

}  // namespace
