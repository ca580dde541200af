/*
 * Checks the log's kept tail and its escaping of control bytes. Lines are kept with their level in
 * front, even when the print level would hide them, and are stored in the same escaped form that a
 * capture sees.
 */
#include "engine/platform/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Log::RecentLines;

TEST(LogTest, TheTailOfTheRunIsKeptAsPrintedWhateverThePrintLevel) {
    engine::Log::SetPrintLevel(engine::LogLevel::Error);
    // Writes five lines more than are kept, numbered 0 to KeptLines + 4, at a level below the
    // print level set above.
    for (std::size_t i = 0; i < engine::Log::KeptLines + 5; ++i)
        engine::Log::Info("step " + std::to_string(i));
    engine::Log::Warning("low disk");
    engine::Log::Error("no font");
    const std::vector<std::string> last = RecentLines(3);
    EXPECT_EQ(last,
              (std::vector<std::string>{"[info] step " + std::to_string(engine::Log::KeptLines + 4),
                                        "[warning] low disk", "[error] no font"}));
    // Asking for more than is kept gives the whole tail, not an error or padding.
    EXPECT_EQ(RecentLines(100000).size(), engine::Log::KeptLines);
    EXPECT_TRUE(RecentLines(0).empty());
}

// Messages quote files and arguments; what a terminal would act on is written out instead.
TEST(LogTest, BytesATerminalWouldActOnAreEscapedAndOtherTextKept) {
    struct Case {
        std::string message, printed;
    };
    // Some literals are split because a hex escape takes in all hex digits after it: unsplit, \x9b
    // would run on into the 2 and \xa0 into the b. The nul case passes its length, 3 + 1 + 4 = 8,
    // or the string would end at the nul.
    const std::vector<Case> cases = {
        {"plain text, 100%", "plain text, 100%"},
        {"red \x1b[31mtext\x1b[0m", "red \\x1B[31mtext\\x1B[0m"},
        {"two\nlines\r\tand a bell\a", "two\\x0Alines\\x0D\\x09and a bell\\x07"},
        {std::string("nul\0byte", 8), "nul\\x00byte"},
        {"delete \x7f", "delete \\x7F"},
        {"C1 CSI \xc2\x9b"
         "2J",
         "C1 CSI \\xC2\\x9B2J"},
        {"bare CSI \x9b"
         "2J",
         "bare CSI \\x9B2J"},
        {"cut short \xe2\x82", "cut short \\xE2\\x82"},
        {"overlong \xc0\xaf", "overlong \\xC0\\xAF"},
        {"读取失败 é € 🎲", "读取失败 é € 🎲"},
        {"no\xa0"
         "break",
         "no\\xA0break"},
        {"no\xc2\xa0"
         "break",
         "no\xc2\xa0"
         "break"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::Log::Printable(c.message), c.printed);
        // A fresh capture for each case, so its list holds just the one message.
        engine::LogCapture capture;
        engine::Log::Error(c.message);
        EXPECT_EQ(capture.Messages(engine::LogLevel::Error), std::vector<std::string>{c.printed});
        EXPECT_EQ(RecentLines(1), std::vector<std::string>{"[error] " + c.printed});
    }
}

}  // namespace
