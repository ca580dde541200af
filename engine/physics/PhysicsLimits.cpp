/*
 * Clamps numbers to the ranges given to Box2D.
 */
#include "engine/physics/PhysicsLimits.h"

#include <algorithm>

namespace engine::physics_limits {

float Bounded(float value, float largest) {
    // Negated so that NaN, which fails every comparison, also ends here.
    if (!(value > 0)) return 0;
    return std::min(value, largest);
}

float BoundedOffset(float value) {
    if (value != value) return 0;
    return std::clamp(value, -kLargestExtent, kLargestExtent);
}

}  // namespace engine::physics_limits
