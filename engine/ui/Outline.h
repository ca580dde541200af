#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

struct UiFields;

// Draws the graphics of its object once more behind themselves, in the effect colour, moved
// by the effect distance to each of the four diagonals: a border around a text or an image.
class Outline final : public Component {
public:
    Color EffectColor() const { return effectColor_; }
    void SetEffectColor(Color color) { effectColor_ = color; }
    Vec2 EffectDistance() const { return effectDistance_; }
    void SetEffectDistance(Vec2 distance) { effectDistance_ = distance; }

    // The offsets of the copies, in layout units.
    std::array<Vec2, 4> Offsets() const;

private:
    friend struct UiFields;
    Color effectColor_{0, 0, 0, 0.5f};
    Vec2 effectDistance_{1, 1};
};

}  // namespace engine
