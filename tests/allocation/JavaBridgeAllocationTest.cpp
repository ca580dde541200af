// The allocations of what play does over and over.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/platform/JavaBridge.h"
#include "tests/allocation/CountedAllocations.h"

namespace {

using engine::JavaBridge;

// A merge vibrates: a long session fills the desktop's record of calls and goes round it.
TEST(JavaBridgeAllocationTest, CallsTakeNoAllocationOnceACallOfTheirNamesWasMade) {
    const engine::JavaClass tool("com.example.tumbrelix.VibratorTool");
    int handed = 0;
    JavaBridge::SetDesktopStandIn(tool.Name(), "CVibrate",
                                  [&handed](const std::vector<std::int32_t>&) { ++handed; });
    tool.CallStatic("CVibrate", {10});
    const long long before = testing_allocations::Made();
    const int calls = 2 * static_cast<int>(JavaBridge::kRecordedCallsKept);
    for (int i = 0; i < calls; ++i) tool.CallStatic("CVibrate", {i});
    EXPECT_EQ(testing_allocations::Made() - before, 0);
    EXPECT_EQ(handed, calls + 1);
    EXPECT_EQ(JavaBridge::RecordedCalls().back().arguments, std::vector<std::int32_t>{calls - 1});
}

}  // namespace
