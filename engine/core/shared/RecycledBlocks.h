#pragma once

#include <cstddef>

namespace engine {

// Memory for objects that play makes and undoes every few frames (the frames of step
// routines, the fixtures of colliders switched on and off): a block handed back is kept, per
// thread and size, for the next one of that size instead of going back to the heap, so that
// play allocates nothing once each size has been used. Blocks are aligned as operator new
// aligns them. Internal to the engine.
namespace RecycledBlocks {
void* Take(std::size_t size);
void GiveBack(void* block, std::size_t size) noexcept;
// Tops this thread's kept blocks of that size up to `count`, so that as many objects can be
// made later without allocating.
void Reserve(std::size_t size, std::size_t count);
}  // namespace RecycledBlocks

}  // namespace engine
