#pragma once

// Counts heap allocations of the whole program. Include in exactly one source of a benchmark
// program: it replaces the global allocation functions, and malloc, calloc and realloc.

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace bench {

inline std::atomic<long long> allocations{0};
// Blocks taken from the C heap (malloc, calloc, realloc), the allocations above among them:
// what C libraries (SQLite, SDL, Box2D) allocate is the difference.
inline std::atomic<long long> heapBlocks{0};

// Allocations made while it lives.
class AllocationScope {
public:
    AllocationScope() : start_(allocations.load()), heapStart_(heapBlocks.load()) {}
    long long Count() const { return allocations.load() - start_; }
    // Blocks C libraries took from the heap directly meanwhile.
    long long CountOfC() const { return heapBlocks.load() - heapStart_ - Count(); }

private:
    long long start_;
    long long heapStart_;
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

// The C heap, counted and handed on to the C library's own functions.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* memory, std::size_t size);

void* malloc(std::size_t size) {
    ++bench::heapBlocks;
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
    ++bench::heapBlocks;
    return __libc_calloc(count, size);
}
void* realloc(void* memory, std::size_t size) {
    ++bench::heapBlocks;
    return __libc_realloc(memory, size);
}
}
