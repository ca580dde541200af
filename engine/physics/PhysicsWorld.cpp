#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include <box2d/b2_body.h>

#include "engine/physics/internal/PhysicsUnits.h"
#include "engine/physics/internal/PhysicsWorldState.h"

namespace engine {

using namespace physics_units;

PhysicsWorld::PhysicsWorld() : state_(std::make_unique<PhysicsWorldState>()) {}

PhysicsWorld::~PhysicsWorld() = default;

Vec3 PhysicsWorld::Gravity() const {
    return state_->gravity;
}

void PhysicsWorld::SetGravity(Vec3 gravity) {
    state_->gravity = gravity;
    b2World& world = state_->World();
    world.SetGravity(ToMetres(gravity));
    // Resting bodies would not notice a new pull.
    for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) body->SetAwake(true);
}

int PhysicsWorld::VelocityIterations() const {
    return state_->velocityIterations;
}

void PhysicsWorld::SetVelocityIterations(int iterations) {
    state_->velocityIterations = std::max(iterations, 1);
}

int PhysicsWorld::PositionIterations() const {
    return state_->positionIterations;
}

void PhysicsWorld::SetPositionIterations(int iterations) {
    state_->positionIterations = std::max(iterations, 1);
}

void PhysicsWorld::FixedStep(float seconds) {
    // Every engine has a world, used or not; an empty one has nothing to step or report.
    if (state_->World().GetBodyCount() == 0) return;
    state_->Step(seconds);
}

}  // namespace engine
