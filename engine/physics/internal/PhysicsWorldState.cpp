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
    std::erase(toRest_, &link);
}

void PhysicsWorldState::RestBeforeNextStep(BodyLink& link) {
    if (std::find(toRest_.begin(), toRest_.end(), &link) == toRest_.end()) toRest_.push_back(&link);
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

void PhysicsWorldState::HoldStill() {
    // Box2D works out the contacts of a pair only while one of the two is awake: a body put to
    // sleep at once would never learn what it rests on.
    resting_.clear();
    for (BodyLink* link : toRest_) {
        b2Body& body = link->Body();
        resting_.push_back({body.GetGravityScale(), body.GetTransform()});
        body.SetGravityScale(0);
        body.SetLinearVelocity({0, 0});
        body.SetAngularVelocity(0);
        body.SetAwake(true);
    }
}

void PhysicsWorldState::PutToSleep() {
    // A pile rests a little inside itself under its weight; without gravity for the step Box2D
    // would push it apart by as much, so the bodies go back where they were put.
    for (std::size_t i = 0; i < toRest_.size(); ++i) {
        b2Body& body = toRest_[i]->Body();
        body.SetGravityScale(resting_[i].gravityScale);
        body.SetTransform(resting_[i].placement.p, resting_[i].placement.q.GetAngle());
        body.SetAwake(false);
    }
    toRest_.clear();
}

void PhysicsWorldState::Step(float seconds) {
    FollowObjects();
    HoldStill();
    world_.Step(seconds, velocityIterations, positionIterations);
    PutToSleep();
    WriteBack();
    dispatcher_.Dispatch(world_, stepped_);
}

}  // namespace engine
