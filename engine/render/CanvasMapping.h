#pragma once

#include "engine/core/Math.h"

namespace engine {

// How the UI canvas sits on the screen. The canvas is laid out in layout units for a
// reference area of 720 x 1280 and scaled uniformly so that the whole reference area is
// visible; the canvas is as large as the screen, the extra space going to whichever axis has
// it. Canvas point (0, 0) is the screen centre, +y up.
//
// Screen pixels have their origin at the top-left corner, +y down, like the screen itself.
class CanvasMapping {
public:
    static constexpr Vec2 ReferenceSize{720, 1280};

    explicit CanvasMapping(Vec2 screenPixels);
    // The mapping for the open display (or the default off-screen size).
    static CanvasMapping Current();

    // Screen pixels per layout unit.
    float Scale() const { return scale_; }
    Vec2 ScreenSize() const { return screen_; }
    // The canvas in layout units: the screen size over the scale.
    Vec2 CanvasSize() const { return screen_ / scale_; }

    Vec2 ScreenToCanvas(Vec2 pixel) const;
    Vec2 CanvasToScreen(Vec2 point) const;

private:
    Vec2 screen_;
    float scale_;
};

}  // namespace engine
