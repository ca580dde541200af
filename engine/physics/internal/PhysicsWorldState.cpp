#include "engine/physics/internal/PhysicsWorldState.h"

#include <algorithm>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/BodyLink.h"
#include "engine/physics/internal/PhysicsUnits.h"
#include "engine/platform/Log.h"

namespace engine {

PhysicsWorldState& PhysicsWorldState::Get() {
    return *PhysicsWorld::Instance().state_;
}

PhysicsWorldState::PhysicsWorldState()
    : gravity(PhysicsWorld::DefaultGravity),
      velocityIterations(PhysicsWorld::DefaultVelocityIterations),
      positionIterations(PhysicsWorld::DefaultPositionIterations),
      world_(physics_units::ToMetres(gravity)) {}

PhysicsWorldState::~PhysicsWorldState() {
    if (!links_.empty()) Log::Error("physics: bodies outlived their world");
}

void PhysicsWorldState::Add(BodyLink& link) {
    links_.push_back(&link);
}

void PhysicsWorldState::Remove(BodyLink& link) {
    std::erase(links_, &link);
}

void PhysicsWorldState::Step(float seconds) {
    for (BodyLink* link : links_) link->FollowObject();
    world_.Step(seconds, velocityIterations, positionIterations);
    for (BodyLink* link : links_) link->WriteBack();
    dispatcher_.Dispatch(world_);
}

}  // namespace engine
