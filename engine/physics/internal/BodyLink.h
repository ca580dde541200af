#pragma once

#include <box2d/b2_body.h>
#include <box2d/b2_math.h>

#include "engine/core/Math.h"

namespace engine {

class PhysicsWorldState;
class SceneObject;
class PhysicsBody;

// One Box2D body and the scene object whose placement it shares. A placement set by code is
// found by comparing the object with what was last synced, and moves the body; a body moved
// by the physics writes its placement back. Internal to the physics module.
class BodyLink {
public:
    // A moving body for a PhysicsBody, or a static one (owner null) for a lone collider.
    BodyLink(SceneObject& object, PhysicsBody* owner);
    ~BodyLink();
    BodyLink(const BodyLink&) = delete;
    BodyLink& operator=(const BodyLink&) = delete;

    b2Body& Body() const { return *body_; }
    void SetEnabled(bool enabled);
    // Before a step: moves the body to where code put the object since the last sync.
    void FollowObject();
    // After a step: moves the object to where the physics put the body.
    void WriteBack();

private:
    void Teleport();
    void RememberBody();

    PhysicsWorldState& state_;
    SceneObject& object_;
    b2Body* body_;
    // The object's world placement as last synced.
    Vec3 objectPosition_;
    Quat objectRotation_;
    // The body's placement as last synced.
    b2Vec2 bodyPosition_;
    float bodyAngle_;
};

}  // namespace engine
