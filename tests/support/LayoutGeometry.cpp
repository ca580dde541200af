/*
 * Places laid-out objects in world space as rectangles and tests such rectangles for overlap.
 */
#include "tests/support/LayoutGeometry.h"

#include <glm/glm.hpp>

namespace testing_support {

engine::Rect WorldRect(const engine::SceneObject& object) {
    const engine::Rect local = object.Layout()->LocalRect();
    const glm::mat4 world = object.GetTransform().LocalToWorld();
    // Two opposite corners describe the whole rectangle only without rotation; at scale 2 and
    // offset 10, local x -50 to 50 becomes -90 to 110.
    const glm::vec4 low = world * glm::vec4(local.x, local.y, 0, 1);
    const glm::vec4 high = world * glm::vec4(local.x + local.width, local.y + local.height, 0, 1);
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

}  // namespace testing_support
