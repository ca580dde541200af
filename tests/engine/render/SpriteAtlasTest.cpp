/*
 * Checks how a ResourceStore turns files under the test folder into sprites and sprite atlases.
 * The fixture writes one picture of 8 x 4 pixels, a test may add a JSON description beside it, and
 * the store then loads by path without extension, the requested type deciding what comes back.
 * Good input is checked down to single pixels, while broken descriptions run through one
 * parameterised test that expects a null result and one logged error.
 */
#include "engine/render/SpriteAtlas.h"

#include <gtest/gtest.h>

#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/resources/ResourceStore.h"
#include "tests/engine/resources/ResourceTest.h"

namespace {

using engine::LogCapture;
using engine::PixelRect;
using engine::ResourceStore;
using engine::SpriteBorder;
using testing_support::ExpectOneErrorNaming;
using testing_support::PixelOf;
using testing_support::TestPicture;
using testing_support::TestPixel;

class SpriteAtlasTest : public testing_support::ResourceTest {
protected:
    // Runs after the store member is built, so the store exists before its files do and must find
    // them when Load is called.
    void SetUp() override { Write("Texture/SpriteAltas/ui.png", TestPicture(8, 4)); }

    ResourceStore store{{root.Path().string()}};
};

TEST_F(SpriteAtlasTest, PictureLoadsAsOneSpriteWithItsPixels) {
    std::shared_ptr<engine::Sprite> sprite = store.Load<engine::Sprite>("Texture/SpriteAltas/ui");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->Name(), "ui");
    EXPECT_EQ(sprite->Rect(), (PixelRect{0, 0, 8, 4}));
    EXPECT_FALSE(sprite->IsSliced());
    const engine::Image& image = *sprite->GetImage();
    ASSERT_EQ(image.Width(), 8);
    ASSERT_EQ(image.Height(), 4);
    EXPECT_EQ(PixelOf(image, 0, 0), TestPixel(0, 0));
    EXPECT_EQ(PixelOf(image, 7, 3), TestPixel(7, 3)) << "rows from the top, RGBA order";
}

// The two rectangles share the 8 x 4 picture without overlapping: button takes columns 0 to 5, dot
// columns 6 and 7 in rows 1 to 3. Dot ends exactly at the right and bottom edges (6 + 2 = 8, 1 + 3
// = 4), which is still inside.
TEST_F(SpriteAtlasTest, AtlasSpritesShareOneImageAndAreFoundByName) {
    Write("Texture/SpriteAltas/ui.json", R"({ "atlas": { "image": "ui.png", "sprites": {
        "button": { "x": 0, "y": 0, "w": 6, "h": 4, "border": [2, 1, 3, 0] },
        "dot":    { "x": 6, "y": 1, "w": 2, "h": 3 } } } })");

    std::shared_ptr<engine::SpriteAtlas> atlas =
        store.Load<engine::SpriteAtlas>("Texture/SpriteAltas/ui");
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->Name(), "ui");
    EXPECT_EQ(atlas->Sprites().size(), 2u);
    auto button = atlas->Find("button");
    auto dot = atlas->Find("dot");
    ASSERT_TRUE(button && dot);
    EXPECT_EQ(button->Name(), "button");
    EXPECT_EQ(button->Rect(), (PixelRect{0, 0, 6, 4}));
    EXPECT_EQ(button->Border(), (SpriteBorder{2, 1, 3, 0}));
    EXPECT_TRUE(button->IsSliced());
    EXPECT_EQ(dot->Rect(), (PixelRect{6, 1, 2, 3}));
    EXPECT_EQ(dot->Border(), SpriteBorder{});
    EXPECT_EQ(button->GetImage(), dot->GetImage());
    // The pixel is addressed in the coordinates of the whole picture, since a sprite refers to its
    // rectangle within the shared image and holds no cut-out copy.
    EXPECT_EQ(PixelOf(*dot->GetImage(), 6, 1), TestPixel(6, 1));
    EXPECT_EQ(atlas->Find("absent"), nullptr);

    // The part after # names a sprite of the atlas. Comparing shared pointers demands the very
    // object that Find returned, not an equal one; a missing sprite and a missing atlas both give
    // null.
    EXPECT_EQ(store.Load<engine::Sprite>("Texture/SpriteAltas/ui#dot"), dot);
    EXPECT_EQ(store.Load<engine::Sprite>("Texture/SpriteAltas/ui#absent"), nullptr);
    EXPECT_EQ(store.Load<engine::Sprite>("Texture/SpriteAltas/none#dot"), nullptr);
}

// One bad description and the text its error must carry. The label also becomes the test's name,
// so it has to be unique and made of letters and digits.
struct BrokenAtlas {
    const char* label;
    const char* json;
    const char* problem;
    friend void PrintTo(const BrokenAtlas& broken, std::ostream* out) { *out << broken.label; }
};

class BrokenAtlasTest : public SpriteAtlasTest, public testing::WithParamInterface<BrokenAtlas> {};

TEST_P(BrokenAtlasTest, LoadsAsNothingWithOneErrorNamingTheFile) {
    Write("Texture/SpriteAltas/bad.json", GetParam().json);
    // Only the UndecodableImage case refers to this file; ui.png comes from the inherited SetUp,
    // and gone.png is never written.
    Write("Texture/SpriteAltas/text.png", "not a picture");
    // Listening starts before the load, or the error would be missed.
    LogCapture capture;
    EXPECT_EQ(store.Load<engine::SpriteAtlas>("Texture/SpriteAltas/bad"), nullptr);
    ExpectOneErrorNaming(capture, "Texture/SpriteAltas/bad.json", GetParam().problem);
}

// The numeric cases lie just past a limit. RectOutsideImage reaches column 4 + 5 = 9 of a picture
// 8 wide, and BorderWiderThanSprite asks for 2 + 3 = 5 units of a sprite 4 wide. Misspelt or extra
// members are errors at both the atlas and the sprite level, so a typing mistake such as boder is
// reported instead of being ignored.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenAtlasTest,
    testing::Values(
        BrokenAtlas{"NotJson", R"({ "atlas": { )", "is not valid JSON"},
        BrokenAtlas{"NoAtlasMember", R"({ "sprites": {} })", "is not a sprite atlas"},
        BrokenAtlas{"MissingImage", R"({ "atlas": { "image": "gone.png", "sprites": {} } })",
                    "no readable image gone.png"},
        BrokenAtlas{"UndecodableImage", R"({ "atlas": { "image": "text.png", "sprites": {} } })",
                    "no readable image text.png"},
        BrokenAtlas{"NoSprites", R"({ "atlas": { "image": "ui.png" } })", "\"sprites\" object"},
        BrokenAtlas{"UnknownMember",
                    R"({ "atlas": { "image": "ui.png", "sprites": {}, "scale": 2 } })",
                    "unknown member scale"},
        BrokenAtlas{"RectOutsideImage", R"({ "atlas": { "image": "ui.png", "sprites": {
                        "wide": { "x": 4, "y": 0, "w": 5, "h": 1 } } } })",
                    "sprite wide: rectangle outside the image"},
        BrokenAtlas{"MissingHeight", R"({ "atlas": { "image": "ui.png", "sprites": {
                        "flat": { "x": 0, "y": 0, "w": 2 } } } })",
                    "sprite flat: x, y, w and h must be whole numbers"},
        BrokenAtlas{"FractionalX", R"({ "atlas": { "image": "ui.png", "sprites": {
                        "half": { "x": 0.5, "y": 0, "w": 2, "h": 2 } } } })",
                    "sprite half: x, y, w and h"},
        BrokenAtlas{"BorderWiderThanSprite", R"({ "atlas": { "image": "ui.png", "sprites": {
                        "b": { "x": 0, "y": 0, "w": 4, "h": 4, "border": [2, 0, 3, 0] } } } })",
                    "sprite b: border"},
        BrokenAtlas{"BorderOfThreeSides", R"({ "atlas": { "image": "ui.png", "sprites": {
                        "b": { "x": 0, "y": 0, "w": 4, "h": 4, "border": [1, 1, 1] } } } })",
                    "sprite b: border"},
        BrokenAtlas{"SpriteMisspeltMember", R"({ "atlas": { "image": "ui.png", "sprites": {
                        "b": { "x": 0, "y": 0, "w": 4, "h": 4, "boder": [1, 1, 1, 1] } } } })",
                    "sprite b: unknown member boder"}),
    [](const testing::TestParamInfo<BrokenAtlas>& info) { return info.param.label; });

}  // namespace
