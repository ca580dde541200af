#pragma once

#include <cstdint>

#include <box2d/b2_body.h>
#include <box2d/b2_math.h>

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"

namespace engine {

class PhysicsWorldState;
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

    static BodyLink& Of(b2Body& body) {
        return *reinterpret_cast<BodyLink*>(body.GetUserData().pointer);
    }

    b2Body& Body() const { return *body_; }
    // Bodies are numbered in the order they are made.
    std::uint64_t Number() const { return number_; }
    void SetEnabled(bool enabled);
    // Whether the body's contacts are looked at for reports.
    bool IsReportSource() const { return reportSource_; }
    void SetReportSource(bool source) { reportSource_ = source; }
    // Before a step: moves the body to where code put the object since the last sync.
    void FollowObject() {
        if (object_.GetTransform().WorldVersion() != objectVersion_) FollowMovedObject();
    }
    // Asleep from the next step on, once the body has followed its object.
    void RestBeforeNextStep();
    // After a step: moves the object to where the physics put the body.
    void WriteBack() {
        if (body_->GetPosition() != bodyPosition_ || body_->GetAngle() != bodyAngle_)
            WriteBackMovedBody();
    }

private:
    void FollowMovedObject();
    void WriteBackMovedBody();
    void Teleport();
    void RememberBody();
    void RememberObject();

    PhysicsWorldState& state_;
    SceneObject& object_;
    const std::uint64_t number_;
    b2Body* body_;
    // The object's world placement as last synced.
    Vec3 objectPosition_;
    Quat objectRotation_;
    std::uint64_t objectVersion_;
    // The body's placement as last synced.
    b2Vec2 bodyPosition_;
    float bodyAngle_;
    bool reportSource_ = false;
};

}  // namespace engine
