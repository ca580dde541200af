#pragma once

#include <memory>

#include "engine/core/LayoutRect.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextLook.h"

namespace engine {

class Image;

// Draws on behalf of one graphic, in the local layout space of the graphic's object: areas
// are rectangles of that space (as LayoutRect::LocalRect gives them) and follow the object's
// world position, scale and turn. Given to Graphic::Draw by the frame's drawing.
class Painter {
public:
    virtual ~Painter() = default;

    // Screen pixels per layout unit of the canvas.
    virtual float CanvasScale() const = 0;
    // The part `source` of the image stretched over the area, its colours multiplied by tint.
    virtual void DrawImage(const Image& image, PixelRect source, Rect area, Color tint) = 0;
    virtual void FillRect(Rect area, Color color) = 0;
    // A text placed in its box. The painter keeps the text's pixels in `cache` and makes them
    // anew only when the look or the canvas scale changes; the colour is applied as a tint.
    virtual void DrawText(std::shared_ptr<void>& cache, const TextLook& look, Rect box,
                          Color color) = 0;
};

}  // namespace engine
