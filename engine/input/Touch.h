#pragma once

#include "engine/core/Math.h"

namespace engine {

// Where a touch is in its life during the current frame. A touch reports Ended for exactly
// the frame after it was lifted (or cancelled), and is gone the frame after.
enum class TouchPhase { Began, Moved, Stationary, Ended };

// One finger on the screen, or the left mouse button held (finger 0 on a desktop).
// Positions are screen pixels from the top-left corner, +y down.
struct Touch {
    int fingerId = 0;
    Vec2 position{0, 0};
    // How far it moved since the previous frame; zero in the frame it began.
    Vec2 deltaPosition{0, 0};
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
