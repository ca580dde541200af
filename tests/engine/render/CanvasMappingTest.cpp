/*
 * Checks the conversion between screen pixels and canvas units, first as plain arithmetic for
 * several screen shapes and then through a canvas drawn on a real display. The layout is made for
 * 720 x 1280 units: the tighter axis sets the scale, and the other axis gains extra canvas instead
 * of being cropped.
 */
#include "engine/render/CanvasMapping.h"

#include <gtest/gtest.h>

#include "tests/engine/render/RenderTest.h"

namespace {

using engine::CanvasMapping;
using engine::Vec2;
using testing_support::RunFrames;

// A screen with the values expected for it. The scale is the smaller of width / 720 and height /
// 1280: for 1280 x 720 that is min(1.778, 0.5625) = 0.5625, and the canvas becomes 1280 / 0.5625 =
// 2275.556 by 1280.
struct ScreenCase {
    Vec2 screen;
    float scale;
    Vec2 canvasSize;
    // Found by GoogleTest through the argument's type, so a failure names the screen, as in
    // 1280x720.
    friend void PrintTo(const ScreenCase& c, std::ostream* out) {
        *out << c.screen.x << "x" << c.screen.y;
    }
};

class CanvasMappingTest : public testing::TestWithParam<ScreenCase> {};

TEST_P(CanvasMappingTest, WholeReferenceAreaIsVisibleAndTheCanvasFillsTheScreen) {
    const ScreenCase& c = GetParam();
    const CanvasMapping mapping(c.screen);
    EXPECT_FLOAT_EQ(mapping.Scale(), c.scale);
    EXPECT_NEAR(mapping.CanvasSize().x, c.canvasSize.x, 0.01);
    EXPECT_NEAR(mapping.CanvasSize().y, c.canvasSize.y, 0.01);
    // The corners of the reference area are on the screen, and one axis touches its edges.
    const Vec2 topLeft = mapping.CanvasToScreen({-360, 640});
    const Vec2 bottomRight = mapping.CanvasToScreen({360, -640});
    EXPECT_GE(topLeft.x, -0.01f);
    EXPECT_GE(topLeft.y, -0.01f);
    EXPECT_LE(bottomRight.x, c.screen.x + 0.01f);
    EXPECT_LE(bottomRight.y, c.screen.y + 0.01f);
    // On 1280 x 720 the corner lands at (437.5, 0): it touches the top edge and leaves room at the
    // side.
    EXPECT_TRUE(std::abs(topLeft.x) < 0.01f || std::abs(topLeft.y) < 0.01f);
}

TEST_P(CanvasMappingTest, CentreIsTheOriginWithYUp) {
    const ScreenCase& c = GetParam();
    const CanvasMapping mapping(c.screen);
    const Vec2 centre = mapping.ScreenToCanvas(c.screen / 2.0f);
    EXPECT_NEAR(centre.x, 0, 1e-3);
    EXPECT_NEAR(centre.y, 0, 1e-3);
    // Pixel rows count downwards and canvas y upwards, so pixel (0, 0) is at minus half the width
    // and plus half the height.
    const Vec2 topLeftCorner = mapping.ScreenToCanvas({0, 0});
    EXPECT_NEAR(topLeftCorner.x, -c.canvasSize.x / 2, 0.01);
    EXPECT_NEAR(topLeftCorner.y, c.canvasSize.y / 2, 0.01);
    const Vec2 point{123.5f, -456.25f};
    const Vec2 back = mapping.ScreenToCanvas(mapping.CanvasToScreen(point));
    EXPECT_NEAR(back.x, point.x, 1e-3);
    EXPECT_NEAR(back.y, point.y, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Screens, CanvasMappingTest,
                         testing::Values(ScreenCase{{720, 1280}, 1, {720, 1280}},
                                         ScreenCase{{1080, 1920}, 1.5f, {720, 1280}},
                                         ScreenCase{{1280, 720}, 0.5625f, {2275.556f, 1280}},
                                         ScreenCase{{900, 1280}, 1, {900, 1280}},
                                         ScreenCase{{720, 1600}, 1, {720, 1600}}),
                         [](const testing::TestParamInfo<ScreenCase>& info) {
                             // Builds the case's name from its size, so two screens of the same
                             // size would clash.
                             return std::to_string(int(info.param.screen.x)) + "x" +
                                    std::to_string(int(info.param.screen.y));
                         });

// The canvas component takes the mapping of the real display it is drawn into.
class CanvasFitTest : public testing_support::RenderTest {
protected:
    // Empty on purpose: each case opens a display of its own size.
    void SetUp() override {}
};

TEST_F(CanvasFitTest, CanvasRectangleIsTheScreenInLayoutUnitsOnAWideWindow) {
    Open(1280, 720);
    RunFrames(1);
    const engine::LayoutRect& layout = *canvas->Layout();
    EXPECT_NEAR(layout.Width(), 2275.556f, 0.01);
    EXPECT_NEAR(layout.Height(), 1280, 0.01);
    EXPECT_EQ(canvas->GetTransform().Position(), engine::Vec3(0, 0, 0));
}

TEST_F(CanvasFitTest, CanvasFollowsAResizedScreen) {
    Open(720, 1280);
    // Draws once at the old size, so the next frame has to replace a layout already made.
    RunFrames(1);
    // The scale is min(1080 / 720, 2400 / 1280) = 1.5, which gives a canvas of 720 x 1600.
    engine::Display::SetOffscreenSize(1080, 2400);
    RunFrames(1);
    EXPECT_NEAR(canvas->Layout()->Width(), 720, 0.01);
    EXPECT_NEAR(canvas->Layout()->Height(), 1600, 0.01);
}

}  // namespace
