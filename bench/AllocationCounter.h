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

}  // namespace bench

void* operator new(std::size_t size) {
    ++bench::allocations;
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
