#pragma once

namespace engine {

// The sizes, masses and densities Box2D is given stay within these: far beyond what a game
// needs, well within what its float arithmetic and assertions take (a radius of 1e22 aborts
// it). Colliders and bodies clamp to them; templates that ask for more are told so.
namespace physics_limits {

// Layout units: a sphere's radius, a box's side, a collider's offset.
inline constexpr float kLargestExtent = 100000.0f;
// Kilograms per square metre and kilograms.
inline constexpr float kLargestDensity = 1e6f;
inline constexpr float kLargestMass = 1e6f;

// The value within [0, largest]; NaN gives 0.
float Bounded(float value, float largest);
// The value within [-kLargestExtent, kLargestExtent]; NaN gives 0.
float BoundedOffset(float value);

}  // namespace physics_limits
}  // namespace engine
