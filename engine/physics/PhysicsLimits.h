#pragma once

namespace engine {

// Every number Box2D is given from a collider or a body stays within these: far beyond what a
// game needs, well within what its float arithmetic and assertions take (a radius of 1e22
// aborts it, a negative friction or a mass of 1e-45 turns every place into NaN). Colliders and
// bodies bound what they hand Box2D; templates that ask for more are told so.
namespace physics_limits {

// The values a field may take.
struct Range {
    float least;     // the lowest value
    float most;      // the highest value
    float smallest;  // the lowest value above 0 (0 itself stays): inverses of less overflow
};

// Layout units: a sphere's radius, a box's side; a collider's offset.
inline constexpr Range kExtent{0, 100000.0f, 0};
inline constexpr Range kOffset{-100000.0f, 100000.0f, 0};
// Kilograms per square metre and kilograms; 0 leaves the mass to the shapes.
inline constexpr Range kDensity{0, 1e6f, 1e-6f};
inline constexpr Range kMass{0, 1e6f, 1e-6f};
// Box2D mixes frictions by their geometric mean, so a negative one is NaN; past 100 every
// contact holds as it would at 100.
inline constexpr Range kFriction{0, 100.0f, 0};
// The share of speed a bounce keeps: more than all of it adds speed at every bounce.
inline constexpr Range kBounciness{0, 1.0f, 0};
// Linear and angular damping: a negative one speeds a body up, and divides by 0 at -50.
inline constexpr Range kDamping{0, 1e6f, 0};

// The value within the range; NaN gives 0.
float Bounded(float value, const Range& range);

}  // namespace physics_limits
}  // namespace engine
