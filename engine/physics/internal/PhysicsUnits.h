#pragma once

#include <box2d/b2_math.h>

#include "engine/core/Math.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/StableMath.h"

namespace engine {

// Conversions between the scene (layout units, quaternions) and Box2D (metres, angles about z).
namespace physics_units {

inline float ToMetres(float layoutUnits) {
    return layoutUnits / PhysicsWorld::LayoutUnitsPerMetre;
}

constexpr float ToLayout(float metres) {
    return metres * PhysicsWorld::LayoutUnitsPerMetre;
}

inline b2Vec2 ToMetres(Vec3 layoutUnits) {
    return {ToMetres(layoutUnits.x), ToMetres(layoutUnits.y)};
}

inline Vec3 ToLayout(b2Vec2 metres, float z = 0) {
    return {metres.x * PhysicsWorld::LayoutUnitsPerMetre,
            metres.y * PhysicsWorld::LayoutUnitsPerMetre, z};
}

// The turn about z of a rotation, read off where it takes the x axis, so that any tilt out
// of the plane is ignored rather than misread.
inline float AngleAboutZ(Quat rotation) {
    const Vec3 xAxis = rotation * Vec3(1, 0, 0);
    return StableMath::Atan2(xAxis.y, xAxis.x);
}

}  // namespace physics_units
}  // namespace engine
