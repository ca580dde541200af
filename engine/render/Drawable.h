#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace engine {

class Painter;

// One drawing of something: its own look, or an effect's copy of it moved by an offset (in
// layout units) and drawn in one colour.
struct DrawPass {
    Vec2 offset{0, 0};
    std::optional<Color> effectColor;
};

// Something that draws itself with a painter in its object's local layout space.
class Drawable {
public:
    virtual void Draw(Painter& painter, const DrawPass& pass) const = 0;

protected:
    ~Drawable() = default;
};

}  // namespace engine
