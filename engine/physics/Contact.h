#pragma once

#include "engine/core/Math.h"

namespace engine {

class Collider;
class SceneObject;

// Two colliders touching, as seen from one of them. The pointers are alive during the report
// that carries the contact; keep a Ref to hold on to them longer.
struct Contact {
    // The object of the other collider.
    SceneObject* other = nullptr;
    Collider* otherCollider = nullptr;
    // The collider of the reported object that touches.
    Collider* collider = nullptr;
    // Where they touch, world layout units (z is 0).
    Vec3 point{0};
    // Unit length, from this object's collider toward the other.
    Vec3 normal{0};
};

}  // namespace engine
