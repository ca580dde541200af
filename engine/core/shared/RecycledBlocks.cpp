#include "engine/core/shared/RecycledBlocks.h"

#include <array>
#include <new>

namespace engine {
namespace {

constexpr std::size_t kGrain = 16;
constexpr std::size_t kLargestKept = 2048;

struct FreeBlock {
    FreeBlock* next;
};

// Trivially destructible, so that a block handed back while the thread ends finds it intact;
// what it holds stays reachable until the process ends.
struct Shelves {
    std::array<FreeBlock*, kLargestKept / kGrain> first{};
};

Shelves& TheShelves() {
    thread_local Shelves shelves;
    return shelves;
}

std::size_t ShelfOf(std::size_t size) {
    return (size + kGrain - 1) / kGrain - 1;
}

}  // namespace

// Under AddressSanitizer every block comes from the heap and goes back to it, so that a use
// after the end of an object is still caught.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kRecycles = false;
#else
constexpr bool kRecycles = true;
#endif

void* RecycledBlocks::Take(std::size_t size) {
    if (!kRecycles || size == 0 || size > kLargestKept) return ::operator new(size);
    FreeBlock*& first = TheShelves().first[ShelfOf(size)];
    if (!first) return ::operator new((ShelfOf(size) + 1) * kGrain);
    FreeBlock* block = first;
    first = block->next;
    return block;
}

void RecycledBlocks::GiveBack(void* block, std::size_t size) noexcept {
    if (!block) return;
    if (!kRecycles || size == 0 || size > kLargestKept) return ::operator delete(block);
    FreeBlock*& first = TheShelves().first[ShelfOf(size)];
    first = new (block) FreeBlock{first};
}

void RecycledBlocks::Reserve(std::size_t size, std::size_t count) {
    if (!kRecycles || size == 0 || size > kLargestKept) return;
    std::size_t kept = 0;
    for (FreeBlock* block = TheShelves().first[ShelfOf(size)]; block; block = block->next) ++kept;
    for (; kept < count; ++kept) GiveBack(::operator new((ShelfOf(size) + 1) * kGrain), size);
}

}  // namespace engine
