#pragma once

#include <optional>
#include <vector>

#include "engine/input/InputScript.h"
#include "engine/input/internal/BackKey.h"
#include "engine/input/internal/TouchTracker.h"

namespace engine {

// Plays an input script into the touch tracker, one frame at a time.
class ScriptPlayer {
public:
    void Play(InputScript script);
    // Queues the signals of the frame that begins.
    void BeginFrame(TouchTracker& tracker, BackKey& back);

private:
    void PlayStep(const ScriptStep& step, TouchTracker& tracker, BackKey& back);

    std::optional<InputScript> script_;
    std::size_t next_ = 0;
    long long frame_ = 0;
    // Taps to lift in the frame after their press.
    std::vector<Vec2> releases_;
};

}  // namespace engine
