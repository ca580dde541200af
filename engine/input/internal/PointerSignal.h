#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

// What sent a pointer signal: each source has its own touches, told apart by sourceId.
enum class PointerSource { Mouse, Finger, Script };

enum class PointerChange { Down, Move, Up };

// One raw change of a pointer, in screen pixels, waiting for the next frame's touches.
struct PointerSignal {
    PointerSource source = PointerSource::Mouse;
    std::int64_t sourceId = 0;
    PointerChange change = PointerChange::Move;
    Vec2 position{0, 0};
};

}  // namespace engine
