#pragma once

#include <vector>

#include <box2d/b2_world.h>

#include "engine/core/Math.h"
#include "engine/physics/internal/ContactDispatcher.h"

namespace engine {

class BodyLink;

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

    void Add(BodyLink& link);
    void Remove(BodyLink& link);
    void Step(float seconds);

private:
    b2World world_;
    // In order of creation, which keeps every step repeatable.
    std::vector<BodyLink*> links_;
    ContactDispatcher dispatcher_;
};

}  // namespace engine
