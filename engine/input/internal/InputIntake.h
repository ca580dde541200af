#pragma once

#include <vector>

#include "engine/input/internal/PointerSignal.h"

namespace engine {

// The input that came in since the last tick, from the platform or a script, before the tick
// takes it. Internal to the input module.
struct InputIntake {
    std::vector<PointerSignal> signals;
    int backPresses = 0;

    // A move right after a move of the same pointer takes its place: the tick would have seen
    // only where it ended, and a recording keeps one move a tick, not one a mouse event.
    void Queue(const PointerSignal& signal) {
        if (!signals.empty() && IsMove(signal) && IsMove(signals.back()) &&
            signals.back().source == signal.source && signals.back().sourceId == signal.sourceId)
            signals.back() = signal;
        else
            signals.push_back(signal);
    }
    void Press() { ++backPresses; }
    void Clear() {
        signals.clear();
        backPresses = 0;
    }

private:
    static bool IsMove(const PointerSignal& signal) { return signal.change == PointerChange::Move; }
};

}  // namespace engine
