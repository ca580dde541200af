#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include <box2d/b2_world.h>

#include "engine/core/Math.h"
#include "engine/physics/internal/ContactDispatcher.h"
#include "engine/physics/internal/SteppedBody.h"

namespace engine {

// The Box2D side of the PhysicsWorld: the b2World, the bodies that follow scene objects and
// the reports after each step. Internal to the physics module.
class PhysicsWorldState {
public:
    // The state of the process's world; the world joins the frame loop on first use.
    static PhysicsWorldState& Get();

    PhysicsWorldState();
    ~PhysicsWorldState();
    PhysicsWorldState(const PhysicsWorldState&) = delete;
    PhysicsWorldState& operator=(const PhysicsWorldState&) = delete;

    b2World& World() { return world_; }
    // Kept as set, in layout units, so that it reads back unchanged.
    Vec3 gravity;
    int velocityIterations;
    int positionIterations;

    // A body comes into the world, numbered in the order bodies come, and later goes.
    std::uint64_t Join() {
        ++bodies_;
        return ++bodiesMade_;
    }
    void Leave() { --bodies_; }
    // The bodies that take part in the steps: switched on, in the order they came.
    void Add(BodyLink& link);
    void Remove(BodyLink& link);
    // Holds the body still through the next step, which finds its contacts, and puts it to
    // sleep after it.
    void RestBeforeNextStep(BodyLink& link);
    void Step(float seconds);

private:
    // Moves the bodies whose objects code moved since the last step.
    void FollowObjects();
    // Moves the objects whose bodies the step moved.
    void WriteBack();
    // The bodies to rest, awake without speed or gravity for the step, their gravity scales and
    // placements kept in resting_.
    void HoldStill();
    // Back where they were before the step, asleep.
    void PutToSleep();

    b2World world_;
    // In order of creation, which keeps every step repeatable.
    std::vector<SteppedBody> stepped_;
    std::vector<BodyLink*> toRest_;
    struct Resting {
        float gravityScale;
        b2Transform placement;
    };
    std::vector<Resting> resting_;
    std::uint64_t bodiesMade_ = 0;
    std::size_t bodies_ = 0;
    // Transform::WorldVersionOfAll when the bodies last followed their objects.
    std::uint64_t followedAt_ = 0;
    ContactDispatcher dispatcher_;
};

}  // namespace engine
