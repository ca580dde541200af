/*
 * Checks how the text of an input script becomes steps, and what is reported when it can't. Two
 * tables of single lines, good and bad, run through the parser one row per test. The remaining
 * tests cover whole scripts: the order of steps, a script without any, and loading from a file. A
 * parse gives either a script or an error text that starts with the number of the offending line.
 */
#include "engine/input/InputScript.h"

#include <gtest/gtest.h>

#include "tests/support/TempFolder.h"

namespace {

using engine::InputScript;
using engine::ScriptAction;
using engine::ScriptStep;
using engine::Vec2;

// A row has a point with an empty target, a target without a point, or, for back, neither.
struct GoodLine {
    const char* text;
    long long frame;
    ScriptAction action;
    std::optional<Vec2> point;
    std::string target;
    // GoogleTest finds this by its name and uses it to print the row, so a failure shows the
    // script line itself.
    friend void PrintTo(const GoodLine& c, std::ostream* out) { *out << '"' << c.text << '"'; }
};

class GoodLineTest : public testing::TestWithParam<GoodLine> {};

TEST_P(GoodLineTest, LineReadsAsItsStep) {
    const GoodLine& c = GetParam();
    std::string error;
    std::optional<InputScript> script = InputScript::Parse(c.text, error);
    ASSERT_TRUE(script) << error;
    ASSERT_EQ(script->Steps().size(), 1u);
    const ScriptStep& step = script->Steps()[0];
    // Lines count from 1, and each row is a script of one line.
    EXPECT_EQ(step.line, 1);
    EXPECT_EQ(step.frame, c.frame);
    EXPECT_EQ(step.action, c.action);
    EXPECT_EQ(step.point, c.point);
    EXPECT_EQ(step.target, c.target);
}

// The rows also fix the loose spots of the format: spaces and tabs around words and a trailing
// carriage return are dropped, while spaces inside a name are kept. In "2 up 12 b" the second word
// is no number, so the whole rest is read as a name and not as a point.
INSTANTIATE_TEST_SUITE_P(
    Lines, GoodLineTest,
    testing::Values(GoodLine{"1 down 10 20", 1, ScriptAction::Down, Vec2(10, 20), ""},
                    GoodLine{"12 move 10.5 -3", 12, ScriptAction::Move, Vec2(10.5f, -3), ""},
                    GoodLine{"3 up 0 0\r", 3, ScriptAction::Up, Vec2(0, 0), ""},
                    GoodLine{"  7\ttap   360 640  ", 7, ScriptAction::Tap, Vec2(360, 640), ""},
                    GoodLine{"5 tap Start", 5, ScriptAction::Tap, std::nullopt, "Start"},
                    GoodLine{"5 down Canvas/Panel/Play Button", 5, ScriptAction::Down, std::nullopt,
                             "Canvas/Panel/Play Button"},
                    GoodLine{"9 tap SettingPanel._close", 9, ScriptAction::Tap, std::nullopt,
                             "SettingPanel._close"},
                    GoodLine{"2 up 12 b", 2, ScriptAction::Up, std::nullopt, "12 b"},
                    GoodLine{"4 back", 4, ScriptAction::Back, std::nullopt, ""}));

struct BadLine {
    const char* name;
    const char* text;
    const char* problem;
    friend void PrintTo(const BadLine& c, std::ostream* out) { *out << '"' << c.text << '"'; }
};

class BadLineTest : public testing::TestWithParam<BadLine> {};

TEST_P(BadLineTest, ErrorNamesTheLine) {
    const BadLine& c = GetParam();
    const std::string text = "# header\n1 down 1 1\n\n" + std::string(c.text) + "\n9 up 1 1\n";
    std::string error;
    EXPECT_FALSE(InputScript::Parse(text, error));
    // A result of 0 from rfind with start 0 means that the error begins with this text.
    EXPECT_EQ(error.rfind("line 4: ", 0), 0u) << error;
    EXPECT_NE(error.find(c.problem), std::string::npos) << error;
}

// Frames are whole numbers from 1 up. A place made of numbers alone must have exactly two, so "3
// down 15" is an error and not a target named 15.
INSTANTIATE_TEST_SUITE_P(
    Lines, BadLineTest,
    testing::Values(BadLine{"FrameNotANumber", "x down 1 2", "frame"},
                    BadLine{"FrameZero", "0 down 1 2", "frame"},
                    BadLine{"NegativeFrame", "-2 tap Start", "frame"},
                    BadLine{"FractionalFrame", "1.5 tap Start", "frame"},
                    BadLine{"UnknownAction", "3 press 1 2", "unknown action \"press\""},
                    BadLine{"NoAction", "3", "unknown action"},
                    BadLine{"NoPlace", "3 tap", "missing"},
                    BadLine{"OneNumber", "3 down 15", "X and Y"},
                    BadLine{"ThreeNumbers", "3 move 1 2 3", "X and Y"},
                    BadLine{"BackWithAPlace", "3 back 1 2", "back takes no target"}),
    [](const testing::TestParamInfo<BadLine>& info) { return info.param.name; });

TEST(InputScriptTest, StepsArePlayedByFrameThenAsWritten) {
    std::string error;
    std::optional<InputScript> script =
        InputScript::Parse("5 up 1 1\n# note\n\n2 down 1 1\n5 tap A\n2 move 2 2", error);
    ASSERT_TRUE(script) << error;
    std::vector<int> lines;
    for (const ScriptStep& step : script->Steps()) lines.push_back(step.line);
    EXPECT_EQ(lines, (std::vector<int>{4, 6, 1, 5}));
}

TEST(InputScriptTest, EmptyScriptHasNoSteps) {
    std::string error;
    std::optional<InputScript> script = InputScript::Parse("# nothing\n\n", error);
    ASSERT_TRUE(script);
    EXPECT_TRUE(script->Steps().empty());
}

// One bad line refuses the whole file, even though its first line is good. A file that can't be
// read gives an error with its name instead of a line number.
TEST(InputScriptTest, LoadsFromAFileOrSaysItCannot) {
    testing_support::TempFolder folder;
    const std::string path = folder.Write("input.txt", "1 tap Start\n2 bogus\n");
    std::string error;
    EXPECT_FALSE(InputScript::Load(path, error));
    EXPECT_EQ(error.rfind("line 2: ", 0), 0u) << error;
    EXPECT_FALSE(InputScript::Load(folder.File("missing.txt"), error));
    EXPECT_NE(error.find("missing.txt"), std::string::npos) << error;
    folder.Write("good.txt", "1 tap Start\n");
    std::optional<InputScript> good = InputScript::Load(folder.File("good.txt"), error);
    ASSERT_TRUE(good);
    EXPECT_EQ(good->Steps().size(), 1u);
}

}  // namespace
