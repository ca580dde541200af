#pragma once

#include "engine/core/Math.h"

namespace engine {

// A press or release of a pointer (a finger, or the mouse as finger 0), as UI components
// receive it through OnPointerDown, OnPointerUp and OnPointerClick.
struct PointerEvent {
    int pointerId = 0;
    // Pixels from the top-left corner of the screen, +y down.
    Vec2 screenPosition{0, 0};
    // Layout units of the canvas: (0, 0) at the screen centre, +y up.
    Vec2 canvasPosition{0, 0};
};

}  // namespace engine
