/*
 * Brings a number into the range Box2D is to be given.
 */
#include "engine/physics/PhysicsLimits.h"

#include <algorithm>

namespace engine::physics_limits {

float Bounded(float value, const Range& range) {
    if (value != value) return 0;
    const float bounded = std::clamp(value, range.least, range.most);
    // With kMass, 1e-9 becomes 1e-6, while 0 and -5 both give 0.
    if (bounded > 0 && bounded < range.smallest) return range.smallest;
    return bounded;
}

}  // namespace engine::physics_limits
