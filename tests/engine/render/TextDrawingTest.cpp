/*
 * Draws texts on an off-screen display, captures the frames and judges them by their pixels: where
 * the ink lies, what share of a box has a colour, how far two frames differ. A case adds its text
 * with AddText, draws with DrawFrame and measures with InkBounds or ShareOf, so a change to a text
 * needs another frame before it can be measured. Expected boxes come from ScreenBox, in the same
 * screen pixels as the ink. Two fixtures repeat a case over screen sizes or alignments, and one
 * runs without fonts.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/core/Destroy.h"
#include "engine/platform/Log.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "tests/engine/render/RenderTest.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::SceneObject;
using engine::Text;
using engine::TextAnchor;
using engine::Vec2;
using namespace testing_support;

// The smallest box holding every pixel that is not the background, in screen pixels.
PixelBox InkBounds(const engine::Image& image) {
    // The bounds start inside out, so the first ink pixel sets all four. Near leaves alpha out,
    // and pixels within 40 of the background in red, green and blue do not count, which drops the
    // faintest smoothed edges.
    int left = image.Width(), top = image.Height(), right = -1, bottom = -1;
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            if (!Near(PixelAt(image, x, y), kBackground, 40)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    // Right and bottom are the last ink pixels themselves, hence the + 1: ink from x 10 to 14 is 5
    // wide. With no ink right is still -1, and the box is empty with width 0.
    return right < 0 ? PixelBox{} : PixelBox{left, top, right - left + 1, bottom - top + 1};
}

class TextDrawingTest : public RenderTest {
protected:
    // Centre and size are in canvas units. The text is white, far from the dark background, so
    // that InkBounds finds it; a case changes what else it needs through the returned pointer.
    Text* AddText(Vec2 centre, Vec2 size, std::string content, int fontSize = 40) {
        auto* text = AddRect(*canvas, "text", centre, size)->AddComponent<Text>();
        text->SetText(std::move(content));
        text->SetFontSize(fontSize);
        text->SetColor(ToColor(kWhite));
        return text;
    }
};

TEST_F(TextDrawingTest, TextIsDrawnInsideItsRectangle) {
    AddText({0, 100}, {400, 80}, "Score 1024");
    auto frame = DrawFrame();
    const PixelBox ink = InkBounds(*frame);
    ASSERT_GT(ink.w, 100) << "the text has ink";
    // No margin here: the ink is held against the exact edges of the rectangle.
    const PixelBox rect = ScreenBox({0, 100}, {400, 80}, 0);
    EXPECT_GE(ink.x, rect.x);
    EXPECT_GE(ink.y, rect.y);
    EXPECT_LE(ink.x + ink.w, rect.x + rect.w);
    EXPECT_LE(ink.y + ink.h, rect.y + rect.h);
    // At canvas scale 1 the box has 400 x 80 = 32000 pixels, so more than 640 of them must be
    // nearly white.
    EXPECT_GT(ShareOf(*frame, rect, kWhite, 40), 0.02);
}

TEST_F(TextDrawingTest, BestFitShrinksALongTextIntoItsRectangle) {
    Text* text = AddText({0, 0}, {300, 60}, "A rather long line of text that cannot fit", 40);
    const PixelBox rect = ScreenBox({0, 0}, {300, 60}, 0);
    // Measured before best fit is switched on, to prove that this text at size 40 really needs
    // shrinking.
    const PixelBox overflowing = InkBounds(*DrawFrame());
    EXPECT_GT(overflowing.w, rect.w) << "without best fit the text runs out of its box";

    text->SetBestFit(true);
    text->SetMinSize(4);
    text->SetMaxSize(40);
    const PixelBox fitted = InkBounds(*DrawFrame());
    EXPECT_LE(fitted.w, rect.w);
    EXPECT_GE(fitted.x, rect.x);
    // Guards against shrinking too far: at scale 1 the ink must be wider than 240 of the 300
    // pixels.
    EXPECT_GT(fitted.w, rect.w * 0.8) << "the largest size that fits";
}

TEST_F(TextDrawingTest, LinesAreSeparatedByNewlinesAndSpacedByLineSpacing) {
    Text* text = AddText({0, 0}, {600, 600}, "one");
    const int oneLine = InkBounds(*DrawFrame()).h;
    text->SetText("one\ntwo\nthree");
    const int threeLines = InkBounds(*DrawFrame()).h;
    text->SetLineSpacing(2);
    const int spaced = InkBounds(*DrawFrame()).h;
    // Ink heights leave out the gaps between lines, so three lines must come to more than twice
    // the height of one. Doubling the spacing then widens two gaps, which must add more than one
    // line's ink.
    EXPECT_GT(threeLines, oneLine * 2);
    EXPECT_GT(spaced, threeLines + oneLine);
}

// A paragraph of the licence notices' kind: 36 lines of 16 units in a box 19 units a line.
struct ScreenSize {
    int width, height;
    // Serves both as the suffix of the test's name and, through PrintTo, as the parameter's text
    // in failure messages.
    std::string Name() const { return std::to_string(width) + "x" + std::to_string(height); }
    friend void PrintTo(const ScreenSize& size, std::ostream* out) { *out << size.Name(); }
};

class ParagraphFitTest : public TextDrawingTest, public testing::WithParamInterface<ScreenSize> {
protected:
    // Calls Open itself instead of the inherited SetUp, which would open the display at 720 x
    // 1280.
    void SetUp() override { Open(GetParam().width, GetParam().height); }
};

TEST_P(ParagraphFitTest, EveryLineOfAParagraphEndsInsideItsBox) {
    constexpr int kLines = 36;
    // 36 lines of 19 units make a box 684 units high.
    const Vec2 box{520, kLines * 19};
    std::string paragraph = "Copyright: 1997-2023 Sam Lantinga, joy of typography";
    // Starts at 1 because the first line is already there. Every line has letters with descenders,
    // so the last one reaches as low as a line can with this text.
    for (int line = 1; line < kLines; ++line) paragraph += "\nlegal grey-quality typography";
    AddText({0, 0}, box, paragraph, 16);
    const PixelBox ink = InkBounds(*DrawFrame());
    const PixelBox rect = ScreenBox({0, 0}, box, 0);
    EXPECT_GE(ink.y, rect.y);
    EXPECT_LE(ink.y + ink.h, rect.y + rect.h) << "the last line's descenders stay in the box";
    EXPECT_GT(ink.h, rect.h * 0.9) << "the lines keep their spacing";
}

// Phone screens from the smallest up, and sizes whose font size rounds up to whole pixels.
INSTANTIATE_TEST_SUITE_P(Screens, ParagraphFitTest,
                         testing::Values(ScreenSize{360, 640}, ScreenSize{405, 720},
                                         ScreenSize{432, 768}, ScreenSize{540, 960},
                                         ScreenSize{720, 1280}, ScreenSize{1080, 1920}),
                         [](const auto& info) { return info.param.Name(); });

// One alignment with the place expected for it: column and row times 0.5 give 0, 0.5 or 1, the
// share of the free room that lies before the text.
struct AlignmentCase {
    const char* name;
    TextAnchor alignment;
    int column;  // 0 left, 1 centre, 2 right
    int row;     // 0 top, 1 middle, 2 bottom
    friend void PrintTo(const AlignmentCase& c, std::ostream* out) { *out << c.name; }
};

class TextAlignmentTest : public TextDrawingTest,
                          public testing::WithParamInterface<AlignmentCase> {};

TEST_P(TextAlignmentTest, AlignmentPlacesTheTextInItsRectangle) {
    const AlignmentCase& c = GetParam();
    AddText({0, 0}, {600, 400}, "Merge")->SetAlignment(c.alignment);
    const PixelBox ink = InkBounds(*DrawFrame());
    const PixelBox rect = ScreenBox({0, 0}, {600, 400}, 0);
    // The room left over once the ink is placed. With ink 100 wide in a box of 600 the slack is
    // 500, and centred ink starts 250 in, at place 0.5.
    const int slackX = rect.w - ink.w, slackY = rect.h - ink.h;
    // The ink's place within the free room: 0 at one side, 1 at the other.
    const double placeX = static_cast<double>(ink.x - rect.x) / slackX;
    const double placeY = static_cast<double>(ink.y - rect.y) / slackY;
    EXPECT_NEAR(placeX, c.column * 0.5, 0.08);
    // The vertical tolerance is wider because the ink covers only the drawn letters, not the full
    // height of their line.
    EXPECT_NEAR(placeY, c.row * 0.5, 0.12);
}

INSTANTIATE_TEST_SUITE_P(
    Anchors, TextAlignmentTest,
    testing::Values(AlignmentCase{"UpperLeft", TextAnchor::UpperLeft, 0, 0},
                    AlignmentCase{"UpperRight", TextAnchor::UpperRight, 2, 0},
                    AlignmentCase{"MiddleCenter", TextAnchor::MiddleCenter, 1, 1},
                    AlignmentCase{"MiddleLeft", TextAnchor::MiddleLeft, 0, 1},
                    AlignmentCase{"LowerCenter", TextAnchor::LowerCenter, 1, 2},
                    AlignmentCase{"LowerRight", TextAnchor::LowerRight, 2, 2}),
    [](const testing::TestParamInfo<AlignmentCase>& info) { return info.param.name; });

TEST_F(TextDrawingTest, UnchangedTextKeepsItsPixelsAndAColourChangeCostsNoNewOnes) {
    Text* text = AddText({0, 0}, {400, 80}, "Best 2048");
    DrawFrame();
    // The address of the cached rendering stands for its identity: the same address in later
    // frames means that the text was not rendered anew.
    const void* first = text->RenderCache().get();
    ASSERT_NE(first, nullptr);
    RunFrames(3);
    EXPECT_EQ(text->RenderCache().get(), first);
    text->SetColor(ToColor(kRed));
    auto frame = DrawFrame();
    EXPECT_EQ(text->RenderCache().get(), first);
    // The cache is the same object, yet the frame shows red: the colour is applied when the text
    // is drawn, not stored in the cached pixels.
    EXPECT_GT(ShareOf(*frame, ScreenBox({0, 0}, {400, 80}), kRed, 40), 0.03);
    text->SetText("Best 4096");
    DrawFrame();
    EXPECT_NE(text->RenderCache().get(), first);
}

TEST_F(TextDrawingTest, OutlineSurroundsTheTextInItsColour) {
    Text* text = AddText({0, 0}, {400, 100}, "Ok", 60);
    text->SetAlignment(TextAnchor::MiddleCenter);
    // The white share without an outline, taken first as the measure for the frame that has one.
    const double whiteAlone = ShareOf(*DrawFrame(), ScreenBox({0, 0}, {400, 100}), kWhite, 40);
    auto* outline = text->Owner().AddComponent<engine::Outline>();
    outline->SetEffectColor(ToColor(kGreen));
    outline->SetEffectDistance({3, 3});
    auto frame = DrawFrame();
    EXPECT_GT(ShareOf(*frame, ScreenBox({0, 0}, {400, 100}), kGreen, 40), 0.02);
    // An outline drawn over the text would hide much of its white. With 0.04 before, the share
    // must stay between 0.03 and 0.05.
    EXPECT_NEAR(ShareOf(*frame, ScreenBox({0, 0}, {400, 100}), kWhite, 40), whiteAlone,
                whiteAlone * 0.25)
        << "the text itself is drawn on top";
}

// Where the CPU draws, a tinted text is drawn from its pixels tinted ahead rather than tinted by
// SDL while it blends: the frames look as when SDL tints every copy, an outline's among them,
// and a tint that changes every frame (a fading text) is followed.
TEST_F(TextDrawingTest, TintedTextsLookAsWhenSdlTintsThem) {
    // A tint for the text, and whether an outline with a colour of its own is drawn as well.
    struct Case {
        engine::Color colour;
        bool outlined;
    };
    const std::vector<Case> cases{{{1, 0.2f, 0.2f, 1}, false},
                                  {{0.2f, 0.5f, 0.9f, 0.6f}, false},
                                  {{1, 1, 1, 1}, true},
                                  {{0.9f, 0.8f, 0.1f, 0.3f}, true}};
    for (const Case& test : cases) {
        Text* text = AddText({0, 0}, {500, 120}, "Score 2048", 60);
        text->SetColor(test.colour);
        if (test.outlined) {
            auto* outline = text->Owner().AddComponent<engine::Outline>();
            outline->SetEffectColor({0.1f, 0.1f, 0.4f, 0.85f});
            outline->SetEffectDistance({3, 3});
        }
        std::vector<std::shared_ptr<engine::Image>> kept, drawn;
        // Both passes draw the same three fades in the same order, so kept[i] and drawn[i] show
        // the same colour and differ only in how they were drawn.
        for (bool keep : {true, false}) {
            engine::Display::KeepDrawings(keep);
            for (float fade : {1.0f, 0.7f, 0.4f}) {
                engine::Color colour = test.colour;
                // Each fade starts from the case's own alpha rather than from the last frame's:
                // 0.6 gives 0.6, 0.42 and 0.24.
                colour.a *= fade;
                text->SetColor(colour);
                (keep ? kept : drawn).push_back(DrawFrame());
            }
        }
        for (std::size_t frame = 0; frame < kept.size(); ++frame) {
            int largest = 0;
            for (std::size_t i = 0; i < kept[frame]->Pixels().size(); ++i)
                largest = std::max(largest, std::abs(int(kept[frame]->Pixels()[i]) -
                                                     int(drawn[frame]->Pixels()[i])));
            // SDL's blending of an untinted copy rounds a little otherwise.
            EXPECT_LE(largest, 6) << "case " << &test - cases.data() << ", frame " << frame;
        }
        // Two blank frames would also be equal, so the text must have left ink.
        EXPECT_GT(InkBounds(*kept.front()).w, 100);
        // The next case puts its text in the same place; this one must be gone before that is
        // drawn.
        engine::DestroyImmediate(&text->Owner());
    }
}

// Without any font known to fontconfig the game goes on without texts.
class NoFontTest : public TextDrawingTest {
protected:
    // The configuration names no font folders. The variable is set before the base SetUp starts
    // the platform and display, so that it is in place before fonts are looked for.
    void SetUp() override {
        const std::string config =
            folder.Write("fonts.conf", "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n");
        setenv("FONTCONFIG_FILE", config.c_str(), 1);
        TextDrawingTest::SetUp();
    }

    // A member, so that the folder object lives as long as the fixture whose configuration file it
    // wrote.
    TempFolder folder;
};

TEST_F(NoFontTest, OneErrorLineAndNoText) {
    // Begins before the texts are added, so that an error logged at any point from then on is
    // counted.
    engine::LogCapture capture;
    AddText({0, 0}, {400, 80}, "Score");
    AddText({0, 200}, {400, 80}, "Best");
    auto frame = DrawFrame();
    RunFrames(3);
    // Two texts over four frames give one error in all, not one for each text or frame; the next
    // check tells that it is the one about missing text.
    EXPECT_EQ(capture.Messages(engine::LogLevel::Error).size(), 1u);
    EXPECT_EQ(capture.CountStartingWith(engine::LogLevel::Error, "no text can be drawn"), 1u);
    EXPECT_EQ(InkBounds(*frame).w, 0);
}

}  // namespace
