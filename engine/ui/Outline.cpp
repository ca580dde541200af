/*
 * Combines both signs of each distance: (1, 2) gives (1, 2), (1, -2), (-1, 2) and (-1, -2).
 */
#include "engine/ui/Outline.h"

namespace engine {

std::array<Vec2, 4> Outline::Offsets() const {
    const Vec2 d = effectDistance_;
    return {Vec2(d.x, d.y), Vec2(d.x, -d.y), Vec2(-d.x, d.y), Vec2(-d.x, -d.y)};
}

}  // namespace engine
