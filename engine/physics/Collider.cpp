/*
 * Ties a collider's settings to its fixture in the physics world. While link_ is set the collider
 * is in the world, and each setter stores its value, then replaces the link so that a new fixture
 * is built from it. Without a link the value just waits for OnEnable.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/internal/FixtureLink.h"

namespace engine {
Collider::Collider() = default;

Collider::~Collider() = default;

void Collider::SetIsTrigger(bool trigger) {
    isTrigger_ = trigger;
    Rebuild();
}

void Collider::SetFriction(float friction) {
    friction_ = friction;
    Rebuild();
}

void Collider::SetBounciness(float bounciness) {
    bounciness_ = bounciness;
    Rebuild();
}

void Collider::SetDensity(float density) {
    density_ = density;
    Rebuild();
}

void Collider::SetCenter(Vec3 center) {
    center_ = center;
    Rebuild();
}

PhysicsBody* Collider::AttachedBody() const {
    return link_ ? link_->Host() : nullptr;
}

void Collider::OnEnable() {
    Attach();
}

void Collider::OnDisable() {
    link_.reset();
}

void Collider::Rebuild() {
    // Keeps a setter from putting a collider into the world that is not in it.
    if (link_) Attach();
}

void Collider::Reserve(std::size_t colliders) {
    FixtureLink::Reserve(colliders);
}

void Collider::Attach() {
    // The old fixture goes first, so that the body's mass never counts both.
    link_.reset();
    link_ = std::make_unique<FixtureLink>(*this);
}

}  // namespace engine
