/*
 * Checks how text finds its font size and how the shared font library keeps fonts open between
 * draws. Texts are laid out and drawn on the canvas, and the size and width really used are read
 * back from each text's render cache. The library's count of openings shows whether a draw reused
 * fonts or opened them, and its count of open fonts must stay at its bound.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/internal/FontLibrary.h"
#include "engine/render/internal/RenderedText.h"
#include "engine/ui/Text.h"
#include "tests/engine/render/RenderTest.h"

namespace {

using engine::FontLibrary;
using engine::FontStyle;
using engine::Text;
using engine::Vec2;
using namespace testing_support;

// A text fitted into its box, and the size best fit chose for it when each search step
// resized one shared font.
struct FitCase {
    const char* name;
    const char* text;
    Vec2 box;
    int minSize, maxSize;
    FontStyle style;
    float lineSpacing;
    int fittedSize;
    friend void PrintTo(const FitCase& c, std::ostream* out) { *out << c.name; }
};

class FontLibraryTest : public RenderTest {
protected:
    Text& AddText(Vec2 centre, Vec2 box, std::string content, int fontSize) {
        auto* text = AddRect(*canvas, "text", centre, box)->AddComponent<Text>();
        text->SetText(std::move(content));
        text->SetFontSize(fontSize);
        text->SetColor(ToColor(kWhite));
        return *text;
    }
    // Starts at the largest size; best fit then picks one between the case's minimum and maximum
    // when the text is drawn.
    Text& AddFitted(Vec2 centre, const FitCase& c) {
        Text& text = AddText(centre, c.box, c.text, c.maxSize);
        text.SetBestFit(true);
        text.SetMinSize(c.minSize);
        text.SetMaxSize(c.maxSize);
        text.SetFontStyle(c.style);
        text.SetLineSpacing(c.lineSpacing);
        return text;
    }
    // Reads the size from the cached rendering, so a frame must be drawn first. Gives 0 for a text
    // with no rendering, which no real size equals.
    static int DrawnSize(const Text& text) {
        const auto* pixels = static_cast<const engine::RenderedText*>(text.RenderCache().get());
        return pixels ? pixels->FontSize() : 0;
    }
};

// Takes the parameter through WithParamInterface because the fixture is already a GoogleTest test;
// TestWithParam would bring in a second test base.
class BestFitSizeTest : public FontLibraryTest, public testing::WithParamInterface<FitCase> {};

TEST_P(BestFitSizeTest, BestFitChoosesTheSizeItAlwaysChose) {
    const FitCase& c = GetParam();
    const Text& text = AddFitted({0, 0}, c);
    DrawFrame();
    EXPECT_EQ(DrawnSize(text), c.fittedSize);
}

// The last number of each case is the expected size. In the same 60 x 60 box "2" gets 51 and the
// wider "1024" gets 22. A line too long even at its minimum stays at that minimum, 10, and does
// not shrink further.
INSTANTIATE_TEST_SUITE_P(
    Texts, BestFitSizeTest,
    testing::Values(
        FitCase{"SmallChip", "2", {60, 60}, 8, 60, FontStyle::Bold, 1, 51},
        FitCase{"WideChipNumber", "1024", {60, 60}, 8, 60, FontStyle::Bold, 1, 22},
        FitCase{"LargeChip", "131072", {130, 130}, 8, 60, FontStyle::Bold, 1, 30},
        FitCase{"Reward", "+2048", {160, 70}, 8, 60, FontStyle::Normal, 1, 47},
        FitCase{"TooLongForTheSmallest",
                "A line far too long for its box",
                {40, 20},
                10,
                24,
                FontStyle::Normal,
                1,
                10},
        FitCase{"SettingLine", "Background music", {300, 40}, 22, 32, FontStyle::Bold, 1, 28},
        FitCase{"TwoLines", "Best score\n4096", {200, 90}, 10, 60, FontStyle::Italic, 1.2f, 35},
        FitCase{"TightLines",
                "one\ntwo\nthree",
                {300, 100},
                4,
                60,
                FontStyle::BoldAndItalic,
                0.8f,
                33}),
    [](const testing::TestParamInfo<FitCase>& info) { return info.param.name; });

// Every size a text asks for stays open: a score counting up, a reward and chips' numbers
// taking new values (each best fit trying its sizes again) open no font, nor do texts of
// sizes shown before.
TEST_F(FontLibraryTest, ChangedTextsOpenNoFontOfASizeUsedBefore) {
    Text& score = AddText({0, 500}, {400, 60}, "Score 1024", 40);
    std::vector<Text*> fitted;
    // Boxes of 60, 80, 100 and 120 units make the four searches end at different sizes. The
    // closing 0 is the expected size, which AddFitted does not read.
    for (int i = 0; i < 4; ++i)
        fitted.push_back(&AddFitted(
            {-200.0f + 130 * i, 0},
            FitCase{"chip", "2", {60.0f + 20 * i, 60.0f + 20 * i}, 8, 60, FontStyle::Bold, 1, 0}));
    // Step 0 gives the chips 2, 4, 8 and 16, step 1 gives 4, 8, 16 and 32.
    const auto number = [](int step, int chip) { return std::to_string(2 << (step + chip)); };
    // Draws both sets of numbers once, so the sizes their searches try have been opened before the
    // count is taken.
    for (int step = 0; step < 2; ++step) {
        score.SetText("Score " + std::to_string(1024 + step));
        for (std::size_t i = 0; i < fitted.size(); ++i) fitted[i]->SetText(number(step, i));
        DrawFrame();
    }
    const long long opened = FontLibrary::Shared().Openings();
    for (int step = 0; step < 6; ++step) {
        score.SetText("Score " + std::to_string(2048 + step));
        // The step modulo 2 goes back and forth between the two sets already drawn, so the
        // searches have no new size to ask for. The score does get new text, but at its fixed size
        // of 40.
        for (std::size_t i = 0; i < fitted.size(); ++i) fitted[i]->SetText(number(step % 2, i));
        DrawFrame();
        // Guards against a count that stays still merely because nothing was drawn.
        EXPECT_NE(DrawnSize(score), 0);
    }
    EXPECT_EQ(FontLibrary::Shared().Openings(), opened);
}

// Texts of more sizes than stay open: each is still drawn at its size, as it was when its
// font was opened the first time, and the open fonts stay within their bound.
TEST_F(FontLibraryTest, FontsBeyondTheBoundAreClosedAndOpenedAgainTheSame) {
    // Eight sizes more than may stay open, so one frame is enough to force closing.
    constexpr int kSizes = static_cast<int>(FontLibrary::kMaxOpenFonts) + 8;
    std::vector<Text*> texts;
    for (int i = 0; i < kSizes; ++i)
        texts.push_back(&AddText({0, 600.0f - 35 * i}, {700, 34}, "Score 4096", 10 + i));
    DrawFrame();
    // The widths from the first drawing are what the reopened fonts are measured against at the
    // end.
    std::vector<int> widths;
    for (Text* text : texts) {
        const auto* pixels = static_cast<const engine::RenderedText*>(text->RenderCache().get());
        ASSERT_NE(pixels, nullptr);
        widths.push_back(pixels->Width());
    }
    EXPECT_EQ(FontLibrary::Shared().OpenFonts(), FontLibrary::kMaxOpenFonts);

    const long long opened = FontLibrary::Shared().Openings();
    // Changing the text and changing it back has it rendered anew, and ends on the first string so
    // that the widths can be compared.
    for (Text* text : texts) text->SetText("Score 4097");
    DrawFrame();
    for (Text* text : texts) text->SetText("Score 4096");
    DrawFrame();
    EXPECT_GT(FontLibrary::Shared().Openings(), opened) << "the oldest sizes were closed";
    EXPECT_EQ(FontLibrary::Shared().OpenFonts(), FontLibrary::kMaxOpenFonts);
    for (int i = 0; i < kSizes; ++i) {
        const auto* pixels =
            static_cast<const engine::RenderedText*>(texts[i]->RenderCache().get());
        EXPECT_EQ(pixels->FontSize(), 10 + i);
        // An equal width shows that the reopened font is the same face at the same size.
        EXPECT_EQ(pixels->Width(), widths[i]) << "size " << 10 + i;
    }
}

}  // namespace
