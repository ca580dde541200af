#include "engine/platform/JavaBridge.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::JavaBridge;

// A session vibrates on every merge: the record of calls must not grow with it.
TEST(JavaBridgeTest, TheDesktopKeepsTheLatestCallsAndStillHandsEachToItsStandIn) {
    const engine::JavaClass tool("com.example.Tool");
    int handed = 0;
    JavaBridge::SetDesktopStandIn(tool.Name(), "Buzz",
                                  [&handed](const std::vector<std::int32_t>&) { ++handed; });
    JavaBridge::ClearRecordedCalls();
    // With 40 calls too many, arguments 0 to 39 drop out: the oldest one kept carries 40 and the
    // newest calls - 1.
    const int calls = static_cast<int>(JavaBridge::kRecordedCallsKept) + 40;
    for (int i = 0; i < calls; ++i) tool.CallStatic("Buzz", {i});

    EXPECT_EQ(handed, calls);
    const auto& recorded = JavaBridge::RecordedCalls();
    ASSERT_EQ(recorded.size(), JavaBridge::kRecordedCallsKept);
    EXPECT_EQ(recorded.front().arguments, std::vector<std::int32_t>{40});
    EXPECT_EQ(recorded.back().arguments, std::vector<std::int32_t>{calls - 1});
    EXPECT_EQ(recorded.back().className, "com.example.Tool");
    EXPECT_EQ(recorded.back().method, "Buzz");
}

}  // namespace
