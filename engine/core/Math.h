#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/platform/StableMath.h"

namespace engine {

// Vectors and rotations of the scene. Layout units throughout; x to the right, y up.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;

// A colour of four floats from 0 to 1: red, green, blue, alpha.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    friend bool operator==(const Color&, const Color&) = default;
};

// The rotation by `radians` about z, counter-clockwise; the same bits on every platform, as a
// turn that decides the game must be (glm's angleAxis calls libm).
inline Quat TurnAboutZ(float radians) {
    return {StableMath::Cos(radians / 2), 0, 0, StableMath::Sin(radians / 2)};
}

}  // namespace engine
