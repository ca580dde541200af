#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A round collider: a circle in the plane of the physics.
class SphereCollider final : public Collider {
public:
    // Layout units.
    float Radius() const { return radius_; }
    void SetRadius(float radius);

private:
    void AddShape(FixtureSite& site) const override;

    float radius_ = 50;
};

}  // namespace engine
