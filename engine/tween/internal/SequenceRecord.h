#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

// One step of a sequence: a tween (pauses are tweens that write nothing) or, when the tween
// handle is unset, a callback.
struct SequenceStep {
    TweenHandle tween;
    std::function<void()> callback;

    bool IsCallback() const { return tween == TweenHandle{}; }
};

// The state of one sequence. Internal to the tween module.
class SequenceRecord {
public:
    std::vector<SequenceStep> steps;
    std::size_t nextStep = 0;
    std::function<void()> onComplete;
    Ref<SceneObject> link;
    bool realTime = false;
    std::uint64_t madeInFrame = 0;

    // As a new record, with the room of its list of steps kept for the next sequence.
    void Clear() {
        std::vector<SequenceStep> room = std::move(steps);
        room.clear();
        *this = SequenceRecord{};
        steps = std::move(room);
    }
};

}  // namespace engine
