#pragma once

class b2Body;

namespace engine {

class BodyLink;

// A body that takes part in the steps, as the world walks them. Internal to the physics module.
struct SteppedBody {
    BodyLink* link;
    b2Body* body;
    // Asleep after the last step: a body still asleep has not moved since.
    bool rested;
};

}  // namespace engine
