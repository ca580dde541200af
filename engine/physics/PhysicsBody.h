#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class BodyLink;

// Makes its object a moving body of the plane physics, carrying the colliders of the object
// and of its children (down to the next object with a body of its own). The body exists once
// the object first becomes active, is switched off while the object is inactive and goes with
// the component. The physics writes the body's x, y and turn about z to the object after each
// step; a placement set by code moves the body before the next one.
class PhysicsBody final : public Component {
public:
    PhysicsBody();
    ~PhysicsBody() override;

    bool UseGravity() const { return useGravity_; }
    void SetUseGravity(bool use);
    // A kinematic body goes only where code places it: gravity, forces and other bodies do not
    // move it, while it still pushes moving bodies aside and reports its contacts with them.
    bool IsKinematic() const { return kinematic_; }
    void SetIsKinematic(bool kinematic);
    bool FreezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool freeze);
    // Kilograms. Zero or less: the colliders' density times their area in square metres.
    float Mass() const { return mass_; }
    void SetMass(float kilograms);
    // Box2D damping, per second: each step divides the velocity by 1 + drag * step.
    float Drag() const { return drag_; }
    void SetDrag(float drag);
    float AngularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);

    // Layout units per second; z reads 0 and is ignored. Zero while the body does not exist.
    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    // Radians per second about z, counter-clockwise; x and y read 0 and are ignored.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 velocity);
    // A force in kilogram layout units per second squared that acts over the next step only:
    // it changes the velocity by force / mass * Time::FixedDeltaTime (before drag).
    void AddForce(Vec3 force);

    // True while the body rests (or does not take part in the physics at all).
    bool IsSleeping() const;
    void WakeUp();
    // Puts the body to rest where it is, as if it had come to rest there: the next step finds
    // its contacts while it is held still (no speed, no gravity; only what touches it may push
    // it), and from then on it sleeps until something touches or moves it. A placement set by
    // code before that step is taken first.
    void Sleep();
    // How deep, in layout units, the body's solid shapes are inside those of the other moving
    // bodies they touch, where all are now; 0 when none are. The steps push sunk bodies apart
    // without giving them speed, so a body can be still and yet on its way out of another.
    float DeepestOverlap() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroyed() override;

private:
    friend class FixtureLink;

    bool HasBody() const { return link_ != nullptr; }
    void ApplySettings();
    void ApplyMass();
    void AdoptColliders(SceneObject& object);
    void ReleaseColliders();

    bool useGravity_ = true;
    bool freezeRotation_ = false;
    bool kinematic_ = false;
    float mass_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    std::unique_ptr<BodyLink> link_;
};

}  // namespace engine
