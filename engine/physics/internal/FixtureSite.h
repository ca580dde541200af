#pragma once

#include <algorithm>

#include <box2d/b2_body.h>
#include <box2d/b2_common.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_math.h>

#include "engine/core/Math.h"
#include "engine/physics/PhysicsLimits.h"
#include "engine/physics/internal/PhysicsUnits.h"

namespace engine {

// Where a collider's shape goes on its body: the collider object's origin and turn in the
// body's frame, and the fixture settings from the collider. Internal to the physics module.
struct FixtureSite {
    b2Body* body = nullptr;
    b2Vec2 origin{0, 0};
    float angle = 0;
    b2FixtureDef definition;
    b2Fixture* made = nullptr;

    // A point of the collider object's own frame (layout units) in the body's frame (metres).
    b2Vec2 BodyPoint(Vec3 local) const {
        const Vec3 bounded(physics_limits::Bounded(local.x, physics_limits::kOffset),
                           physics_limits::Bounded(local.y, physics_limits::kOffset), 0);
        return origin + b2Mul(b2Rot(angle), physics_units::ToMetres(bounded));
    }
    // Metres, never so small that Box2D could not make the shape nor so large that it fails.
    static float Extent(float layoutUnits) {
        const float bounded = physics_limits::Bounded(layoutUnits, physics_limits::kExtent);
        return std::max(physics_units::ToMetres(bounded), b2_linearSlop);
    }
    void Create(const b2Shape& shape) {
        definition.shape = &shape;
        made = body->CreateFixture(&definition);
    }
};

}  // namespace engine
