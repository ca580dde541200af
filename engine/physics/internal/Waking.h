#pragma once

class b2Body;
class b2Fixture;

namespace engine {

// Box2D wakes the bodies of a touching contact that goes, but a sleeping body next to a shape
// that appears or jumps there would sleep on and miss the touch. Internal to the physics module.
void WakeBodiesNear(const b2Fixture& fixture);
void WakeBodiesNear(b2Body& body);

}  // namespace engine
