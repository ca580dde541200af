/*
 * Draws UI images off screen and judges the result by the share of pixels of a given colour inside
 * a box. The cases cover place, order, tint, the sliced and filled types, aspect handling,
 * transforms and the outline. Boxes are mostly given in canvas units and turned into pixels by
 * ScreenBox, and sprites are painted so that a wrong stretch, crop or flip puts another colour in
 * the box. Two derived fixtures repeat some drawing at other screen scales.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/ui/Outline.h"
#include "engine/ui/UiImage.h"
#include "tests/engine/render/RenderTest.h"

namespace {

using engine::ImageType;
using engine::SceneObject;
using engine::UiImage;
using engine::Vec2;
using namespace testing_support;

class ImageDrawingTest : public RenderTest {
protected:
    // The sprite may be null, which leaves an image that is filled with its colour alone.
    UiImage* AddImage(SceneObject& parent, Vec2 centre, Vec2 size,
                      std::shared_ptr<engine::Sprite> sprite) {
        auto* image = AddRect(parent, "image", centre, size)->AddComponent<UiImage>();
        image->SetSprite(std::move(sprite));
        return image;
    }
};

TEST_F(ImageDrawingTest, ImageShowsItsSpriteAtItsPlaceAndTheBackgroundElsewhere) {
    AddImage(*canvas, {100, 200}, {200, 100}, SolidSprite(kRed));
    auto frame = DrawFrame();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->Width(), 720);
    EXPECT_GT(ShareOf(*frame, ScreenBox({100, 200}, {200, 100}), kRed), 0.99);
    // Pixels (360 + 100, 640 - 200) are its centre: y grows upwards on the canvas.
    EXPECT_TRUE(Near(PixelAt(*frame, 460, 440), kRed, 12));
    // The same place mirrored below the middle: an image drawn with y the wrong way up would show
    // here.
    EXPECT_GT(ShareOf(*frame, ScreenBox({100, -200}, {200, 100}), kBackground), 0.99);
    EXPECT_GT(ShareOf(*frame, ScreenBox({-200, 200}, {100, 100}), kBackground), 0.99);
}

TEST_F(ImageDrawingTest, ChildrenAndLaterSiblingsAreDrawnOnTop) {
    UiImage* parent = AddImage(*canvas, {0, 0}, {300, 300}, SolidSprite(kRed));
    // A child of the red image, covering x 50 to 150, so it has to come after its parent and
    // before the parent's next sibling.
    AddImage(parent->Owner(), {100, 0}, {100, 100}, SolidSprite(kBlue));
    // After the parent and all of its children.
    AddImage(*canvas, {100, 0}, {40, 40}, SolidSprite(kGreen));
    AddImage(*canvas, {-100, 0}, {60, 60}, SolidSprite(kGreen));
    auto frame = DrawFrame();
    // This strip runs from y 60 to 140, above the blue child, whose top is at 50.
    EXPECT_GT(ShareOf(*frame, ScreenBox({0, 100}, {300, 80}), kRed), 0.99);
    // This one runs from y 20 to 50: inside the blue child, but just above the small green square
    // that covers its middle.
    EXPECT_GT(ShareOf(*frame, ScreenBox({100, 35}, {100, 30}), kBlue), 0.99);
    EXPECT_GT(ShareOf(*frame, ScreenBox({100, 0}, {40, 40}), kGreen), 0.99);
    EXPECT_GT(ShareOf(*frame, ScreenBox({-100, 0}, {60, 60}), kGreen), 0.99);
}

TEST_F(ImageDrawingTest, InactiveObjectsAndDisabledGraphicsAreNotDrawn) {
    // Two separate ways to hide: here the whole object is inactive, on the next line just the
    // image component is disabled.
    AddImage(*canvas, {-150, 0}, {100, 100}, SolidSprite(kRed))->Owner().SetActive(false);
    AddImage(*canvas, {150, 0}, {100, 100}, SolidSprite(kRed))->SetEnabled(false);
    auto frame = DrawFrame();
    EXPECT_GT(ShareOf(*frame, ScreenBox({-150, 0}, {100, 100}), kBackground), 0.99);
    EXPECT_GT(ShareOf(*frame, ScreenBox({150, 0}, {100, 100}), kBackground), 0.99);
}

TEST_F(ImageDrawingTest, ColourTintsTheSpriteAndAlphaBlendsIt) {
    // A white sprite takes on the tint unchanged, so the box must be plain green.
    AddImage(*canvas, {-150, 0}, {100, 100}, SolidSprite(kWhite))->SetColor(ToColor(kGreen));
    UiImage* faded = AddImage(*canvas, {150, 0}, {100, 100}, SolidSprite(kWhite));
    faded->SetColor({1, 1, 1, 0.5f});
    auto frame = DrawFrame();
    EXPECT_GT(ShareOf(*frame, ScreenBox({-150, 0}, {100, 100}), kGreen), 0.99);
    // At alpha 0.5 each channel is the mean of white and the background; the tolerance of 6 leaves
    // room for rounding.
    const Rgba halfway{137, 142, 147, 255};
    EXPECT_GT(ShareOf(*frame, ScreenBox({150, 0}, {100, 100}), halfway, 6), 0.99);
}

TEST_F(ImageDrawingTest, ImageWithoutSpriteFillsItsRectangleWithItsColour) {
    AddImage(*canvas, {0, 0}, {200, 200}, nullptr)->SetColor(ToColor(kBlue));
    auto frame = DrawFrame();
    EXPECT_GT(ShareOf(*frame, ScreenBox({0, 0}, {200, 200}), kBlue), 0.99);
}

// 30 x 30 pixels with a border of 10: red corners, green edges, a blue middle.
std::shared_ptr<engine::Sprite> FramedSprite() {
    // Sorts a coordinate into 0, 1 or 2 for the pixels 0 to 9, 10 to 19 and 20 to 29.
    auto band = [](int v) { return v < 10 ? 0 : v < 20 ? 1 : 2; };
    return PaintedSprite(
        30, 30,
        [band](int x, int y) {
            // Pixel (5, 25) is in an outer band on both axes and becomes red, (15, 5) on one axis
            // and becomes green, (15, 15) on neither and becomes blue.
            const bool edgeX = band(x) != 1, edgeY = band(y) != 1;
            return edgeX && edgeY ? kRed : edgeX || edgeY ? kGreen : kBlue;
        },
        engine::SpriteBorder{10, 10, 10, 10});
}

TEST_F(ImageDrawingTest, SlicedImageKeepsItsCornersAndStretchesTheMiddle) {
    UiImage* image = AddImage(*canvas, {0, 0}, {300, 150}, FramedSprite());
    // Without slicing, the 30 pixel sprite would be stretched 10 times across, and its red corner
    // would reach from x -150 to -50.
    image->SetType(ImageType::Sliced);
    auto frame = DrawFrame();
    // Corners stay 10 units square; the bottom-left corner's pixels are at canvas (-150, -75).
    EXPECT_GT(ShareOf(*frame, ScreenBox({-145, -70}, {10, 10}, 1), kRed), 0.95);
    EXPECT_GT(ShareOf(*frame, ScreenBox({145, 70}, {10, 10}, 1), kRed), 0.95);
    EXPECT_GT(ShareOf(*frame, ScreenBox({-145, 70}, {10, 10}, 1), kRed), 0.95);
    // Beyond the corner, along an edge: green, where stretching would still show red.
    EXPECT_GT(ShareOf(*frame, ScreenBox({-110, -70}, {40, 10}, 1), kGreen), 0.95);
    EXPECT_GT(ShareOf(*frame, ScreenBox({-145, 0}, {10, 100}, 1), kGreen), 0.95);
    // The middle left between the borders is 280 x 130 units; the box stays 5 units inside it on
    // each side.
    EXPECT_GT(ShareOf(*frame, ScreenBox({0, 0}, {270, 120}), kBlue), 0.99);
}

TEST_F(ImageDrawingTest, SlicedBordersShrinkWhenTheRectangleIsSmallerThanThey) {
    // The side borders want 10 + 10 = 20 units but the rectangle is 10 wide, so each gets 5. The
    // height of 100 has room for both borders, so those keep their 10 units.
    UiImage* image = AddImage(*canvas, {0, 0}, {10, 100}, FramedSprite());
    image->SetType(ImageType::Sliced);
    auto frame = DrawFrame();
    // Left and right borders share the 10 units: no blue middle, red corners 5 wide.
    EXPECT_EQ(ShareOf(*frame, ScreenBox({0, 0}, {10, 100}, 0), kBlue), 0);
    // From y -49 to -43, inside the bottom border that ends at -40. If the height had shrunk along
    // with the width, the corner would end at -45 and green would show.
    EXPECT_GT(ShareOf(*frame, ScreenBox({0, -46}, {8, 6}, 1), kRed), 0.95);
}

TEST_F(ImageDrawingTest, FilledImageAtHalfDrawsItsLeftHalf) {
    // Red left half, blue right half: a half fill shows only red, over the left half.
    auto sprite = PaintedSprite(40, 10, [](int x, int) { return x < 20 ? kRed : kBlue; });
    UiImage* image = AddImage(*canvas, {0, 0}, {400, 100}, sprite);
    image->SetType(ImageType::Filled);
    // The fill cuts the sprite and does not squeeze it: a squeezed one would show blue from x -100
    // to 0.
    image->SetFillAmount(0.5f);
    auto frame = DrawFrame();
    EXPECT_GT(ShareOf(*frame, ScreenBox({-100, 0}, {200, 100}), kRed), 0.99);
    EXPECT_GT(ShareOf(*frame, ScreenBox({100, 0}, {200, 100}), kBackground), 0.99);

    // An amount of 0 must draw nothing at all, not a thin sliver.
    image->SetFillAmount(0);
    frame = DrawFrame();
    EXPECT_GT(ShareOf(*frame, ScreenBox({0, 0}, {400, 100}), kBackground), 0.99);
}

TEST_F(ImageDrawingTest, PreserveAspectFitsTheSpriteCentred) {
    // A 10 x 10 sprite fits 300 x 100 at a scale of min(30, 10) = 10, so it covers 100 x 100 units
    // in the middle and leaves 100 bare on each side.
    UiImage* image = AddImage(*canvas, {0, 0}, {300, 100}, SolidSprite(kRed, 10, 10));
    image->SetPreserveAspect(true);
    auto frame = DrawFrame();
    EXPECT_GT(ShareOf(*frame, ScreenBox({0, 0}, {100, 100}), kRed), 0.99);
    EXPECT_GT(ShareOf(*frame, ScreenBox({-110, 0}, {70, 100}), kBackground), 0.99);
}

TEST_F(ImageDrawingTest, CropToFillShowsTheSpritesMiddleUnstretched) {
    // Red, blue and green thirds across, then stripes down: a square rectangle shows the
    // middle third only, a wide one the middle band of rows only.
    auto across = PaintedSprite(30, 10, [](int x, int) {
        return x < 10 ? kRed : x < 20 ? kBlue : kGreen;
    });
    // To cover the square, the 30 x 10 sprite is scaled by max(200 / 30, 200 / 10) = 20 to 600 x
    // 200. The middle 200 units are then the pixel columns 10 to 19, the blue third.
    UiImage* square = AddImage(*canvas, {-200, 300}, {200, 200}, across);
    square->SetCropToFill(true);
    auto down = PaintedSprite(10, 30, [](int, int y) {
        return y < 10 ? kRed : y < 20 ? kBlue : kGreen;
    });
    // Here the scale is max(600 / 10, 200 / 30) = 60, making 600 x 1800. The visible 200 units are
    // just over 3 rows around row 15, all of them blue.
    UiImage* wide = AddImage(*canvas, {0, -200}, {600, 200}, down);
    wide->SetCropToFill(true);
    auto frame = DrawFrame();
    EXPECT_GT(ShareOf(*frame, ScreenBox({-200, 300}, {200, 200}), kBlue), 0.99);
    EXPECT_GT(ShareOf(*frame, ScreenBox({0, -200}, {600, 200}), kBlue), 0.99);
    // The box is 10 units larger on each side, so the bare rim is 1 - (200 / 220)² = 17% of it.
    // Overflow of the cropped parts would bring that down.
    EXPECT_GT(ShareOf(*frame, ScreenBox({-200, 300}, {220, 220}, 0), kBackground), 0.05)
        << "nothing drawn past the rectangle";
}

TEST_F(ImageDrawingTest, SetNativeSizeTakesTheSpritePixels) {
    UiImage* image = AddImage(*canvas, {0, 0}, {10, 10}, SolidSprite(kRed, 64, 32));
    // Takes effect on the layout at once; no frame is drawn before the size is read.
    image->SetNativeSize();
    EXPECT_EQ(image->Owner().Layout()->Size(), Vec2(64, 32));
}

TEST_F(ImageDrawingTest, ChipsFollowTheirWorldPositionScaleAndTurn) {
    // Red on the left, blue on the right; turned a quarter counter-clockwise, red is below.
    auto sprite = PaintedSprite(20, 20, [](int x, int) { return x < 10 ? kRed : kBlue; });
    SceneObject* board = AddRect(*canvas, "board", {100, 0}, {10, 10});
    // The scale reaches the child's offset as well as its size: 10 units become 20, and 50 become
    // 100.
    board->GetTransform().SetLocalScale({2, 2, 1});
    UiImage* chip = AddImage(*board, {10, 0}, {50, 50}, sprite);
    chip->Owner().GetTransform().SetLocalRotation(
        glm::angleAxis(glm::radians(90.0f), engine::Vec3(0, 0, 1)));
    auto frame = DrawFrame();
    // World centre: 100 + 2 * 10 = 120; size 100 x 100.
    EXPECT_GT(ShareOf(*frame, ScreenBox({120, -25}, {100, 50}), kRed), 0.97);
    EXPECT_GT(ShareOf(*frame, ScreenBox({120, 25}, {100, 50}), kBlue), 0.97);
    // The chip's top edge is at y 50, so this box, from 55 to 105, shows that the turn and scale
    // did not carry it higher.
    EXPECT_GT(ShareOf(*frame, ScreenBox({120, 80}, {100, 50}), kBackground), 0.99);
}

TEST_F(ImageDrawingTest, NegativeScaleMirrorsTheImage) {
    auto sprite = PaintedSprite(20, 20, [](int x, int) { return x < 10 ? kRed : kBlue; });
    UiImage* mirrored = AddImage(*canvas, {-150, 0}, {100, 100}, sprite);
    // Mirrors about the image's own centre, so red and blue change sides while the place stays the
    // same. A negative scale also reverses the corner order, which must not make the image vanish.
    mirrored->Owner().GetTransform().SetLocalScale({-1, 1, 1});
    UiImage* upsideDown = AddImage(*canvas, {150, 0}, {100, 100}, sprite);
    upsideDown->Owner().GetTransform().SetLocalScale({1, -1, 1});
    auto frame = DrawFrame();
    EXPECT_GT(ShareOf(*frame, ScreenBox({-175, 0}, {50, 100}), kBlue), 0.97);
    EXPECT_GT(ShareOf(*frame, ScreenBox({-125, 0}, {50, 100}), kRed), 0.97);
    // The sprite varies only from left to right, so turning it upside down leaves red on the left.
    EXPECT_GT(ShareOf(*frame, ScreenBox({125, 0}, {50, 100}), kRed), 0.97);
    EXPECT_GT(ShareOf(*frame, ScreenBox({175, 0}, {50, 100}), kBlue), 0.97);
}

TEST_F(ImageDrawingTest, OutlineDrawsAnOffsetCopyInItsColourBehindTheImage) {
    // The effect colour tints the sprite's pixels as the colour does: a white sprite shows it.
    UiImage* image = AddImage(*canvas, {0, 0}, {100, 100}, SolidSprite(kWhite));
    image->SetColor(ToColor(kRed));
    auto* outline = image->Owner().AddComponent<engine::Outline>();
    outline->SetEffectColor(ToColor(kGreen));
    // The strips checked below, x 50 to 60 on the right and y -60 to -50 underneath, lie outside
    // the image's own 100 units, so green there can come from the outline alone.
    outline->SetEffectDistance({10, 10});
    auto frame = DrawFrame();
    // The outline's copy overlaps the image, so an all-red middle shows that the copy was drawn
    // first.
    EXPECT_GT(ShareOf(*frame, ScreenBox({0, 0}, {100, 100}), kRed), 0.99);
    EXPECT_GT(ShareOf(*frame, ScreenBox({55, 0}, {10, 80}, 1), kGreen), 0.95);
    EXPECT_GT(ShareOf(*frame, ScreenBox({0, -55}, {80, 10}, 1), kGreen), 0.95);
}

// The same layout on a larger phone screen: everything is 1.5 times as many pixels.
class LargeScreenDrawingTest : public ImageDrawingTest {
protected:
    // Replaces the base set-up, so the display is opened once, at this size.
    void SetUp() override { Open(1080, 1920); }
};

TEST_F(LargeScreenDrawingTest, ImagesScaleWithTheCanvas) {
    AddImage(*canvas, {100, 200}, {200, 100}, SolidSprite(kRed));
    auto frame = DrawFrame();
    ASSERT_EQ(frame->Width(), 1080);
    // Centre at (540 + 150, 960 - 300), 300 x 150 pixels.
    EXPECT_GT(ShareOf(*frame, {542, 587, 296, 146}, kRed), 0.99);
    // The image ends at row 660 + 75 = 735, so this box, starting at 740, sees background just
    // below it.
    EXPECT_GT(ShareOf(*frame, {542, 740, 296, 100}, kBackground), 0.99);
}

// A phone's screen that is not a whole multiple of the layout: a unit is 0.625 pixels.
class SmallScreenDrawingTest : public ImageDrawingTest {
protected:
    // 450 / 720 and 800 / 1280 are both 0.625, so nothing is cropped or added.
    void SetUp() override { Open(450, 800); }
};

TEST_F(SmallScreenDrawingTest, SlicedImageLeavesNoSeamWhereItsPartsMeet) {
    // One colour in all nine parts: a seam would show the background between two of them.
    const engine::SpriteBorder border{10, 10, 10, 10};
    // Fractional sizes and centres put the inner edges of the parts between pixels: the width of
    // 200.3 units, for instance, is 125.1875 pixels.
    const Vec2 size{200.3f, 90.7f};
    const Vec2 centres[] = {{-100.3f, 200.7f}, {101.9f, 33.1f}, {-57.45f, -211.3f}};
    for (const Vec2 centre : centres)
        AddImage(*canvas, centre, size,
                 PaintedSprite(
                     30, 30, [](int, int) { return kBlue; }, border))
            ->SetType(ImageType::Sliced);
    auto frame = DrawFrame();
    // The share must be exactly 1, unlike the 0.99 used elsewhere, because a seam one pixel wide
    // would slip under any allowance.
    for (const Vec2 centre : centres)
        EXPECT_EQ(ShareOf(*frame, ScreenBox(centre, size), kBlue), 1.0)
            << "at " << centre.x << ", " << centre.y;
}

}  // namespace
