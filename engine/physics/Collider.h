#pragma once

#include <cstddef>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class FixtureLink;
class PhysicsBody;
struct FixtureSite;

// A shape of the plane physics. It moves with the PhysicsBody of its object or of the nearest
// parent that has one, and is static otherwise. A trigger only reports overlaps
// (OnTriggerEnter / OnTriggerStay) and does not push. Sizes are layout units; the object's
// scale is not applied. A collider on a child keeps the offset from its body's object that it
// had when it joined. Changing a value while the collider is in the world rebuilds its shape
// at once.
class Collider : public Component {
public:
    ~Collider() override;

    bool IsTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    float Friction() const { return friction_; }
    void SetFriction(float friction);
    // Restitution: 0 does not bounce, 1 keeps the whole speed.
    float Bounciness() const { return bounciness_; }
    void SetBounciness(float bounciness);
    // Kilograms per square metre; decides the body's mass when the body sets none.
    float Density() const { return density_; }
    void SetDensity(float density);
    // Offset of the shape in the object's own frame, layout units (z is ignored).
    Vec3 Center() const { return center_; }
    void SetCenter(Vec3 center);

    // The body this collider moves with; null while it is static or not in the world.
    PhysicsBody* AttachedBody() const;

    void OnEnable() override;
    void OnDisable() override;

    // Room for that many colliders to join the world later without allocating.
    static void Reserve(std::size_t colliders);

protected:
    Collider();
    // Builds the shape again, if the collider is in the world.
    void Rebuild();

private:
    friend class FixtureLink;
    friend class PhysicsBody;

    // Adds this collider's shape to the body the site describes.
    virtual void AddShape(FixtureSite& site) const = 0;
    // Joins the world anew, on whichever body now carries the collider.
    void Attach();

    bool isTrigger_ = false;
    float friction_ = 0.6f;
    float bounciness_ = 0;
    float density_ = 1;
    Vec3 center_{0};
    std::unique_ptr<FixtureLink> link_;
};

}  // namespace engine
