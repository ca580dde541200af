#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// Sets the physics world up from a scene: put one on an object of the scene's template.
class PhysicsSettings : public Component {
public:
    void OnCreated() override;

    // Layout units per second squared.
    Vec3 gravity{0, -981, 0};
};

}  // namespace engine
