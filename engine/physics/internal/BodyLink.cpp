#include "engine/physics/internal/BodyLink.h"

#include <box2d/b2_world.h>

#include "engine/core/SceneObject.h"
#include "engine/physics/internal/PhysicsUnits.h"
#include "engine/physics/internal/PhysicsWorldState.h"
#include "engine/physics/internal/Waking.h"

namespace engine {

using namespace physics_units;

BodyLink::BodyLink(SceneObject& object, PhysicsBody* owner)
    : state_(PhysicsWorldState::Get()), object_(object) {
    const Transform& transform = object.GetTransform();
    objectPosition_ = transform.Position();
    objectRotation_ = transform.Rotation();
    b2BodyDef definition;
    definition.type = owner ? b2_dynamicBody : b2_staticBody;
    definition.position = ToMetres(objectPosition_);
    definition.angle = AngleAboutZ(objectRotation_);
    definition.userData.pointer = reinterpret_cast<uintptr_t>(owner);
    body_ = state_.World().CreateBody(&definition);
    RememberBody();
    state_.Add(*this);
}

BodyLink::~BodyLink() {
    state_.Remove(*this);
    state_.World().DestroyBody(body_);
}

void BodyLink::SetEnabled(bool enabled) {
    if (enabled == body_->IsEnabled()) return;
    body_->SetEnabled(enabled);
    if (enabled) FollowObject();
}

void BodyLink::FollowObject() {
    if (!body_->IsEnabled()) return;
    const Transform& transform = object_.GetTransform();
    const Vec3 position = transform.Position();
    const Quat rotation = transform.Rotation();
    const bool moved = position.x != objectPosition_.x || position.y != objectPosition_.y ||
                       rotation != objectRotation_;
    objectPosition_ = position;
    objectRotation_ = rotation;
    if (moved) Teleport();
}

void BodyLink::Teleport() {
    WakeBodiesNear(*body_);
    body_->SetTransform(ToMetres(objectPosition_), AngleAboutZ(objectRotation_));
    body_->SetAwake(true);
    RememberBody();
}

void BodyLink::WriteBack() {
    if (body_->GetPosition() == bodyPosition_ && body_->GetAngle() == bodyAngle_) return;
    const bool turned = body_->GetAngle() != bodyAngle_;
    RememberBody();
    Transform& transform = object_.GetTransform();
    transform.SetPosition(ToLayout(bodyPosition_, objectPosition_.z));
    if (turned) transform.SetRotation(RotationAboutZ(bodyAngle_));
    // Read back, so that rounding in the object's parents is not taken for a move by code.
    objectPosition_ = transform.Position();
    if (turned) objectRotation_ = transform.Rotation();
}

void BodyLink::RememberBody() {
    bodyPosition_ = body_->GetPosition();
    bodyAngle_ = body_->GetAngle();
}

}  // namespace engine
