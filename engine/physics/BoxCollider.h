#pragma once

#include "engine/core/Math.h"
#include "engine/physics/Collider.h"

namespace engine {

// A rectangular collider, turned with its object. Size is in layout units; x and y make the
// rectangle (touching exactly at its edges), z is the depth, kept as data for whoever draws or
// copies the box.
class BoxCollider final : public Collider {
public:
    Vec3 Size() const { return size_; }
    void SetSize(Vec3 size);

private:
    void AddShape(FixtureSite& site) const override;

    Vec3 size_{100, 100, 100};
};

}  // namespace engine
