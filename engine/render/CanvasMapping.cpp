/*
 * Converts points between screen pixels and canvas units with a size and scale fixed at
 * construction.
 */
#include "engine/render/CanvasMapping.h"

#include <algorithm>

#include "engine/render/Display.h"

namespace engine {

// The clamp keeps the scale above zero for ScreenToCanvas to divide by; 1080 x 2400 gives min(1.5,
// 1.875) = 1.5.
CanvasMapping::CanvasMapping(Vec2 screenPixels)
    : screen_(glm::max(screenPixels, Vec2(1, 1))),
      scale_(std::min(screen_.x / ReferenceSize.x, screen_.y / ReferenceSize.y)) {}

CanvasMapping CanvasMapping::Current() {
    return CanvasMapping(Vec2(Display::PixelWidth(), Display::PixelHeight()));
}

Vec2 CanvasMapping::ScreenToCanvas(Vec2 pixel) const {
    return {(pixel.x - screen_.x / 2) / scale_, (screen_.y / 2 - pixel.y) / scale_};
}

Vec2 CanvasMapping::CanvasToScreen(Vec2 point) const {
    return {screen_.x / 2 + point.x * scale_, screen_.y / 2 - point.y * scale_};
}

}  // namespace engine
