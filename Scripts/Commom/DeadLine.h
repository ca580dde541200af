#pragma once

#include "engine/core/Component.h"

// Marks the dead line's trigger; the chips do the timing (through the trigger's tag).
class DeadLine : public engine::Component {
public:
    float time = 0;  // never set or read
};
