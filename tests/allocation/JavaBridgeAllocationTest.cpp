// The allocations of calls that play makes over and over, counted by this program's own
// allocation functions.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/platform/JavaBridge.h"

namespace {

std::atomic<long long> allocations{0};

[[gnu::noinline]] void* Counted(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void Release(void* memory) noexcept {
    std::free(memory);
}

}  // namespace

// Out of line, so the compiler does not pair the frees with a built-in new.
[[gnu::noinline]] void* operator new(std::size_t size) {
    return Counted(size);
}
[[gnu::noinline]] void* operator new[](std::size_t size) {
    return Counted(size);
}
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    Release(memory);
}
[[gnu::noinline]] void operator delete[](void* memory) noexcept {
    Release(memory);
}
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    Release(memory);
}
[[gnu::noinline]] void operator delete[](void* memory, std::size_t) noexcept {
    Release(memory);
}

namespace {

using engine::JavaBridge;

// A merge vibrates: a long session fills the desktop's record of calls and goes round it.
TEST(JavaBridgeAllocationTest, CallsTakeNoAllocationOnceACallOfTheirNamesWasMade) {
    const engine::JavaClass tool("com.example.tumbrelix.VibratorTool");
    int handed = 0;
    JavaBridge::SetDesktopStandIn(tool.Name(), "CVibrate",
                                  [&handed](const std::vector<std::int32_t>&) { ++handed; });
    tool.CallStatic("CVibrate", {10});
    const long long before = allocations.load();
    const int calls = 2 * static_cast<int>(JavaBridge::kRecordedCallsKept);
    for (int i = 0; i < calls; ++i) tool.CallStatic("CVibrate", {i});
    EXPECT_EQ(allocations.load() - before, 0);
    EXPECT_EQ(handed, calls + 1);
    EXPECT_EQ(JavaBridge::RecordedCalls().back().arguments, std::vector<std::int32_t>{calls - 1});
}

}  // namespace
