// The allocations of what play does over and over.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/platform/JavaBridge.h"
#include "tests/allocation/CountedAllocations.h"

namespace {

using engine::JavaBridge;

// A merge vibrates: a long session fills the desktop's record of calls and goes round it,
// each call handed to the stand-in that rumbles a game controller.
TEST(JavaBridgeAllocationTest, CallsTakeNoAllocationOnceACallOfTheirNamesWasMade) {
    const engine::JavaClass tool("com.example.tumbrelix.VibratorTool");
    JavaBridge::SetDesktopStandIn(tool.Name(), "CVibrate", [](const std::vector<std::int32_t>&) {});
    tool.CallStatic("CVibrate", {10});
    const int calls = 2 * static_cast<int>(JavaBridge::kRecordedCallsKept);
    const long long before = testing_allocations::Made();
    for (int i = 0; i < calls; ++i) tool.CallStatic("CVibrate", {i});
    EXPECT_EQ(testing_allocations::Made() - before, 0);
    EXPECT_EQ(JavaBridge::RecordedCalls().back().arguments, std::vector<std::int32_t>{calls - 1});
}

}  // namespace
