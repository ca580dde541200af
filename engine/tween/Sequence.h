#pragma once

#include <cstdint>
#include <functional>

#include "engine/tween/TweenHandle.h"

namespace engine {

class SceneObject;
class SequenceRecord;

// A handle to a chain of steps played one after another: tweens, callbacks and pauses.
// Like a tween, a sequence plays from the moment it is made: its first step runs in the tween
// pass at the end of the next frame, which covers the time from now on. Build it in the frame
// it is made; a sequence with no steps left ends, so steps appended later are not played.
// A stale handle is harmless, as with TweenHandle.
class Sequence {
public:
    Sequence() = default;

    // The tween waits for its turn and takes its start value when the turn comes, so a
    // grow after a shrink starts from the shrunk size. Only a tween that has not begun
    // playing and is in no other sequence can join; others are refused with a warning.
    Sequence& Append(TweenHandle tween);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& AppendInterval(float seconds);

    // Called once, after the last step.
    Sequence& OnComplete(std::function<void()> onComplete);
    // Plays every step on unscaled time.
    Sequence& SetRealTime(bool realTime = true);
    // Ties the sequence to an object: once it is destroyed the sequence stops quietly.
    // A sequence also stops quietly when the target of one of its tweens is destroyed.
    Sequence& LinkTo(SceneObject& owner);

    // True until the sequence has ended.
    bool IsActive() const;
    // Stops the sequence and its tweens where they are, without further callbacks.
    void Kill();

    friend bool operator==(const Sequence&, const Sequence&) = default;

private:
    friend class TweenSystem;
    Sequence(std::uint32_t slot, std::uint32_t generation) : slot_(slot), generation_(generation) {}
    SequenceRecord* Record() const;

    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

}  // namespace engine
