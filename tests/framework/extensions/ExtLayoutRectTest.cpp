/*
 * Checks the anchoring, sizing and rotating helpers of ExtLayoutRect on a small badge below a 720
 * by 1280 canvas. The fixture rebuilds this pair for each test and starts the badge with stretched
 * anchors, so a preset has to move at least one anchor to pass. The helpers return the rectangle
 * they changed, which lets the tests nest one call inside another. Results are read back from the
 * rectangle and its transform, not from the helpers.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Valtrane/Framework/Extensions/ExtLayoutRect.h"
#include "engine/core/LayoutRect.h"
#include "engine/core/SceneObject.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::LayoutRect;
using engine::Vec2;
using engine::Vec3;

class ExtLayoutRectTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        screen = engine::SceneObject::Create("Canvas")->AddComponent<LayoutRect>();
        screen->SetSizeDelta({720, 1280});
        rect = engine::SceneObject::Create("Badge", &screen->Owner())->AddComponent<LayoutRect>();
        // Minimum and maximum start apart, so a preset that sets just one of them is noticed.
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
    }
    LayoutRect* screen = nullptr;
    LayoutRect* rect = nullptr;
};

TEST_F(ExtLayoutRectTest, PresetsPutBothAnchorsOnOnePointAndTouchNothingElse) {
    struct Case {
        std::function<LayoutRect&(LayoutRect&)> preset;
        Vec2 point;
    };
    const Case cases[] = {
        {ExtLayoutRect::AnchorTopLeft, {0, 1}},
        {ExtLayoutRect::AnchorTopCenter, {0.5f, 1}},
        {ExtLayoutRect::AnchorTopRight, {1, 1}},
        {ExtLayoutRect::AnchorMiddleLeft, {0, 0.5f}},
        {ExtLayoutRect::AnchorMiddleCenter, {0.5f, 0.5f}},
        {ExtLayoutRect::AnchorMiddleRight, {1, 0.5f}},
        {ExtLayoutRect::AnchorBottomLeft, {0, 0}},
        {ExtLayoutRect::AnchorBottomCenter, {0.5f, 0}},
        {ExtLayoutRect::AnchorBottomRight, {1, 0}},
    };
    // Odd values that no preset would produce by chance, so a reset of pivot, position or size
    // shows up.
    rect->SetPivot({0.2f, 0.7f});
    rect->SetAnchoredPosition({3, 4});
    rect->SetSizeDelta({10, 20});
    for (const Case& c : cases) {
        EXPECT_EQ(&c.preset(*rect), rect);
        EXPECT_EQ(rect->AnchorMin(), c.point);
        EXPECT_EQ(rect->AnchorMax(), c.point);
        EXPECT_EQ(rect->Pivot(), Vec2(0.2f, 0.7f));
        EXPECT_EQ(rect->AnchoredPosition(), Vec2(3, 4));
        EXPECT_EQ(rect->SizeDelta(), Vec2(10, 20));
    }
}

TEST_F(ExtLayoutRectTest, BottomRightWithASizeHangsFromTheParentsCorner) {
    ExtLayoutRect::Size(ExtLayoutRect::AnchorBottomRight(*rect), 100, 50);
    EXPECT_EQ(rect->Width(), 100);
    EXPECT_EQ(rect->Height(), 50);
    ExtLayoutRect::AnchoredPosition(ExtLayoutRect::Pivot(*rect, 1, 0), {-8, 6});
    const Vec3 pivotAt = rect->GetTransform().LocalPosition();
    // Measured from the middle of the canvas, its bottom right corner lies at (720 / 2, -1280 / 2)
    // = (360, -640), and the pivot ends at (352, -634).
    EXPECT_EQ(Vec2(pivotAt), Vec2(360 - 8, -640 + 6)) << "the corner plus the anchored position";
    const engine::Rect area = rect->LocalRect();
    EXPECT_EQ(area.x, -100) << "a right pivot puts the rectangle left of it";
    EXPECT_EQ(area.y, 0);
}

TEST_F(ExtLayoutRectTest, SizePartsAndWorldRotation) {
    ExtLayoutRect::AnchorMiddleCenter(*rect);
    ExtLayoutRect::SizeY(ExtLayoutRect::SizeX(*rect, 30), 40);
    EXPECT_EQ(rect->SizeDelta(), Vec2(30, 40));
    ExtLayoutRect::SizeX(*rect, 5);
    EXPECT_EQ(rect->SizeDelta(), Vec2(5, 40));

    // With the canvas turned by 0.5 the badge needs a local turn of 0.75 to reach 1.25 in the
    // world, so writing the wanted value as a local rotation would fail.
    screen->GetTransform().SetLocalRotation(engine::Quat(Vec3(0, 0, 0.5f)));
    const engine::Quat wanted(Vec3(0, 0, 1.25f));
    ExtLayoutRect::Rotation(*rect, wanted.x, wanted.y, wanted.z, wanted.w);
    const engine::Quat world = rect->GetTransform().Rotation();
    // A quaternion and its negative describe the same rotation, hence the absolute value of the
    // dot product.
    EXPECT_NEAR(std::abs(glm::dot(world, wanted)), 1.0f, 1e-5f);
}

}  // namespace
