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
    if (bodies_ > 0) Log::Error("physics: bodies outlived their world");
}

void PhysicsWorldState::Add(BodyLink& link) {
    const auto later = std::upper_bound(stepped_.begin(), stepped_.end(), link.Number(),
                                        [](std::uint64_t number, const SteppedBody& other) {
                                            return number < other.link->Number();
                                        });
    stepped_.insert(later, {&link, &link.Body(), false});
}

void PhysicsWorldState::Remove(BodyLink& link) {
    std::erase_if(stepped_, [&link](const SteppedBody& each) { return each.link == &link; });
}

void PhysicsWorldState::FollowObjects() {
    // Nothing placed since the last time: no object can have been moved by code.
    if (Transform::WorldVersionOfAll() == followedAt_) return;
    for (const SteppedBody& each : stepped_) each.link->FollowObject();
    followedAt_ = Transform::WorldVersionOfAll();
}

void PhysicsWorldState::WriteBack() {
    // Box2D moves only awake bodies, and one woken since cannot fall asleep within a step.
    for (SteppedBody& each : stepped_) {
        const bool resting = !each.body->IsAwake();
        if (!each.rested || !resting) each.link->WriteBack();
        each.rested = resting;
    }
}

void PhysicsWorldState::Step(float seconds) {
    FollowObjects();
    world_.Step(seconds, velocityIterations, positionIterations);
    WriteBack();
    dispatcher_.Dispatch(world_, stepped_);
}

}  // namespace engine
