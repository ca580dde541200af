#pragma once

#include <cstdint>
#include <functional>

#include "engine/tween/Ease.h"

namespace engine {

class SceneObject;
class TweenRecord;

// A handle to a running tween, checked by generation like Ref: once the tween has ended (done,
// killed, its target destroyed, or the engine reset) the handle is inactive and every call on
// it does nothing, so a kept handle is always safe to use.
// The setters are meant to be chained right after the tween is made:
//   Tweens::ScaleTo(chip, Vec3(1.2f), 0.3f).SetEase(Ease::OutBack).OnComplete(fn);
class TweenHandle {
public:
    TweenHandle() = default;

    // True until the tween has ended; also while it waits for its turn in a sequence.
    bool IsActive() const;
    // Stops the tween where it is, without its completion callback.
    void Kill();

    TweenHandle& SetEase(Ease ease);
    // Plays on unscaled time, so it runs on while the time scale is 0 (a paused game).
    // Inside a sequence the sequence's clock counts instead.
    TweenHandle& SetRealTime(bool realTime = true);
    // Called once, right after the tween wrote its end value.
    TweenHandle& OnComplete(std::function<void()> onComplete);
    // Ties the tween to an object: once the object is destroyed the tween stops quietly.
    // Tweens of an object are tied to it already; this is for Float tweens whose setter writes
    // into an object.
    TweenHandle& LinkTo(SceneObject& owner);

    friend bool operator==(const TweenHandle&, const TweenHandle&) = default;

private:
    friend class TweenSystem;
    TweenHandle(std::uint32_t slot, std::uint32_t generation)
        : slot_(slot), generation_(generation) {}
    TweenRecord* Record() const;

    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;  // never 0 for a tween that was made
};

}  // namespace engine
