#pragma once

#include <vector>

#include "engine/input/internal/PointerSignal.h"

namespace engine {

// The input that came in since the last tick, from the platform or a script, before the tick
// takes it. Internal to the input module.
struct InputIntake {
    std::vector<PointerSignal> signals;
    int backPresses = 0;

    void Queue(const PointerSignal& signal) { signals.push_back(signal); }
    void Press() { ++backPresses; }
    void Clear() {
        signals.clear();
        backPresses = 0;
    }
};

}  // namespace engine
