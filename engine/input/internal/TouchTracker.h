#pragma once

#include <vector>

#include "engine/input/Touch.h"
#include "engine/input/internal/PointerSignal.h"

namespace engine {

// Turns the raw pointer signals between two frames into the frame's touches and phases.
// A touch that is pressed and lifted between the same two frames still begins in one frame
// and ends in the next: signals that would cut a touch short wait for the next frame.
class TouchTracker {
public:
    void Queue(const PointerSignal& signal) { queued_.push_back(signal); }
    // The touches of the frame that begins.
    void BeginFrame();

    const std::vector<Touch>& Touches() const { return touches_; }
    Vec2 PointerPosition() const { return pointer_; }

private:
    struct Tracked {
        PointerSource source;
        std::int64_t sourceId;
        Vec2 startOfFrame;
        bool began;
        bool ended;
    };

    // A signal for a touch that began or ended in this frame waits for the next one.
    bool MustWait(const PointerSignal& signal) const;
    void Apply(const PointerSignal& signal);
    void UpdatePhases();
    int FreeFingerId() const;
    int Find(const PointerSignal& signal) const;
    void DropEnded();

    std::vector<PointerSignal> queued_;
    std::vector<PointerSignal> applying_;
    std::vector<Touch> touches_;
    std::vector<Tracked> tracked_;  // alongside touches_
    Vec2 pointer_{0, 0};
};

}  // namespace engine
