#include "engine/platform/Log.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Log::RecentLines;

TEST(LogTest, TheTailOfTheRunIsKeptAsPrintedWhateverThePrintLevel) {
    engine::Log::SetPrintLevel(engine::LogLevel::Error);
    for (std::size_t i = 0; i < engine::Log::KeptLines + 5; ++i)
        engine::Log::Info("step " + std::to_string(i));
    engine::Log::Warning("low disk");
    engine::Log::Error("no font");
    const std::vector<std::string> last = RecentLines(3);
    EXPECT_EQ(last,
              (std::vector<std::string>{"[info] step " + std::to_string(engine::Log::KeptLines + 4),
                                        "[warning] low disk", "[error] no font"}));
    EXPECT_EQ(RecentLines(100000).size(), engine::Log::KeptLines);
    EXPECT_TRUE(RecentLines(0).empty());
}

}  // namespace
