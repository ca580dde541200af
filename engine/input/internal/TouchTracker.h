#pragma once

#include <utility>
#include <vector>

#include "engine/input/Touch.h"
#include "engine/input/internal/PointerSignal.h"

namespace engine {

// Turns the raw pointer signals between two input ticks into the tick's touches and phases (a
// "frame" here is a tick of the frame loop). A touch that is pressed and lifted between the
// same two ticks still begins in one and ends in the next: signals that would cut a touch
// short wait for the next one.
class TouchTracker {
public:
    void Queue(const PointerSignal& signal) { queued_.push_back(signal); }
    // The touches of the tick that begins.
    void BeginFrame();
    // Lets go of every touch that began before this tick, with no ended phase; a forgotten
    // pointer counts again from its next press, so that a press cut off by a panel never
    // swallows the next one.
    void Forget();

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
    bool IsForgotten(const PointerSignal& signal);

    std::vector<PointerSignal> queued_;
    std::vector<PointerSignal> applying_;
    std::vector<Touch> touches_;
    std::vector<Tracked> tracked_;  // alongside touches_
    // Pointers let go of by Forget that have not been pressed again.
    std::vector<std::pair<PointerSource, std::int64_t>> forgotten_;
    Vec2 pointer_{0, 0};
};

}  // namespace engine
