/*
 * Ties one Box2D body to one scene object and carries placements both ways. FollowMovedObject
 * moves the body when the object's placement differs from the remembered one; WriteBackMovedBody
 * copies the stepped body to the object and remembers the result, so its own write does not count
 * as a move. The body lives as long as the link, but is registered with the shared state only
 * while enabled.
 */
#include "engine/physics/internal/BodyLink.h"

#include <box2d/b2_world.h>

#include "engine/core/SceneObject.h"
#include "engine/core/shared/SceneVersion.h"
#include "engine/physics/internal/PhysicsUnits.h"
#include "engine/physics/internal/PhysicsWorldState.h"
#include "engine/physics/internal/Waking.h"

namespace engine {

using namespace physics_units;

BodyLink::BodyLink(SceneObject& object, PhysicsBody* owner)
    : state_(PhysicsWorldState::Get()), object_(object), number_(state_.Join()) {
    RememberObject();
    b2BodyDef definition;
    definition.type = owner ? b2_dynamicBody : b2_staticBody;
    definition.position = ToMetres(objectPosition_);
    definition.angle = AngleAboutZ(objectRotation_);
    // Leads from a Box2D body back to its link, so the link must stay at this address while the
    // body exists.
    definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body_ = state_.World().CreateBody(&definition);
    RememberBody();
    state_.Add(*this);
    SceneVersion::Advance();
}

BodyLink::~BodyLink() {
    // A disabled body was already removed by SetEnabled.
    if (body_->IsEnabled()) state_.Remove(*this);
    state_.World().DestroyBody(body_);
    state_.Leave();
    SceneVersion::Advance();
}

void BodyLink::SetEnabled(bool enabled) {
    if (enabled == body_->IsEnabled()) return;
    body_->SetEnabled(enabled);
    SceneVersion::Advance();
    if (!enabled) return state_.Remove(*this);
    state_.Add(*this);
    // The object may have moved while the body was off.
    FollowObject();
}

void BodyLink::RestBeforeNextStep() {
    state_.RestBeforeNextStep(*this);
}

void BodyLink::FollowMovedObject() {
    // The remembered placement is left alone here, so that a move made meanwhile still shows as a
    // difference once the body is enabled.
    if (!body_->IsEnabled()) return;
    const Vec3 position = objectPosition_;
    const Quat rotation = objectRotation_;
    RememberObject();
    // A change in z alone moves nothing, as the physics is flat.
    if (position.x != objectPosition_.x || position.y != objectPosition_.y ||
        rotation != objectRotation_)
        Teleport();
}

void BodyLink::Teleport() {
    // Runs before the move, while the body is still at its old place: sleepers resting on it would
    // not notice it leave.
    WakeBodiesNear(*body_);
    body_->SetTransform(ToMetres(objectPosition_), AngleAboutZ(objectRotation_));
    body_->SetAwake(true);
    RememberBody();
}

void BodyLink::WriteBackMovedBody() {
    // Compared before RememberBody overwrites the old angle. A body that only slid leaves the
    // object's rotation as it was, any tilt about x or y included.
    const bool turned = body_->GetAngle() != bodyAngle_;
    RememberBody();
    Transform& transform = object_.GetTransform();
    const Vec3 position = ToLayout(bodyPosition_, objectPosition_.z);
    if (turned)
        transform.SetPositionAndRotation(position, TurnAboutZ(bodyAngle_));
    else
        transform.SetPosition(position);
    // Read back, so that rounding in the object's parents is not taken for a move by code.
    objectPosition_ = transform.Position();
    if (turned) objectRotation_ = transform.Rotation();
    objectVersion_ = transform.WorldVersion();
}

void BodyLink::RememberObject() {
    const Transform& transform = object_.GetTransform();
    objectPosition_ = transform.Position();
    objectRotation_ = transform.Rotation();
    objectVersion_ = transform.WorldVersion();
}

void BodyLink::RememberBody() {
    bodyPosition_ = body_->GetPosition();
    bodyAngle_ = body_->GetAngle();
}

}  // namespace engine
