#pragma once

// Counts heap allocations of the whole program. Include in exactly one source of a benchmark
// program: it replaces the global allocation functions.

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace bench {

inline std::atomic<long long> allocations{0};

// Allocations made while it lives.
class AllocationScope {
public:
    AllocationScope() : start_(allocations.load()) {}
    long long Count() const { return allocations.load() - start_; }

private:
    long long start_;
};

[[gnu::noinline]] inline void* CountedAllocation(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] inline void Release(void* memory) noexcept {
    std::free(memory);
}

}  // namespace bench

// Out of line, so the compiler does not pair the frees with a built-in new.
[[gnu::noinline]] void* operator new(std::size_t size) {
    return bench::CountedAllocation(size);
}
[[gnu::noinline]] void* operator new[](std::size_t size) {
    return bench::CountedAllocation(size);
}
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    bench::Release(memory);
}
[[gnu::noinline]] void operator delete[](void* memory) noexcept {
    bench::Release(memory);
}
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    bench::Release(memory);
}
[[gnu::noinline]] void operator delete[](void* memory, std::size_t) noexcept {
    bench::Release(memory);
}
