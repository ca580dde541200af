/*
 * Replaces the program's global operator new and delete with ones that count and then use malloc
 * and free. Callers read Made before and after a piece of work and take the difference.
 */
#include "tests/allocation/CountedAllocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Atomic, as any thread may allocate.
std::atomic<long long> allocations{0};

[[gnu::noinline]] void* Counted(std::size_t size) {
    // Counted before the attempt, so a failed one counts too.
    ++allocations;
    // malloc(0) may return null, which would look like a failure here; one byte avoids that.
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

long long testing_allocations::Made() {
    return allocations.load();
}
