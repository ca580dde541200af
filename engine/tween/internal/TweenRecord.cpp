/*
 * Plays one tween: each Advance adds the given seconds to the elapsed time and writes the eased
 * value to the target's transform or to the setter. The start value is taken once, on the first
 * call, so changes made to the target before then count.
 */
#include "engine/tween/internal/TweenRecord.h"

#include <algorithm>

#include <glm/common.hpp>

namespace engine {
namespace {

// A small slack so that durations summed from float frame steps end on the frame they should.
constexpr double kClockSlack = 1e-6;

}  // namespace

TweenProgress TweenRecord::Advance(double seconds) {
    // Must come first, since Read and Write go through the target without checking it.
    if (IsOrphaned()) return {TweenProgress::State::Stopped};
    if (!begun) {
        begun = true;
        if (TakesStartFromTarget()) from = Read();
    }
    elapsed += seconds;
    // With a duration of 0.3, going from 0.25 by 0.1 ends the tween with 0.05 left over. A
    // duration of 0 ends here too, so the division below never sees it.
    if (elapsed + kClockSlack >= duration) {
        Write(to);
        // The slack can end a tween slightly early, which would make the leftover negative without
        // the max.
        return {TweenProgress::State::Finished, std::max(0.0, elapsed - duration)};
    }
    const float progress = static_cast<float>(elapsed / duration);
    Write(glm::mix(from, to, EaseValue(ease, progress)));
    return {TweenProgress::State::Running};
}

bool TweenRecord::IsOrphaned() const {
    // An unset reference doesn't count as gone; only one that was set and has lost its object
    // stops the tween.
    return (target.IsSet() && !target.IsAlive()) || (link.IsSet() && !link.IsAlive());
}

bool TweenRecord::TakesStartFromTarget() const {
    return property != TweenProperty::None && property != TweenProperty::Value;
}

Vec3 TweenRecord::Read() const {
    const Transform& transform = target->GetTransform();
    switch (property) {
        case TweenProperty::LocalScale:
            return transform.LocalScale();
        case TweenProperty::Position:
            return transform.Position();
        case TweenProperty::LocalPosition:
            return transform.LocalPosition();
        case TweenProperty::None:
        case TweenProperty::Value:
            break;
    }
    return from;
}

void TweenRecord::Write(Vec3 value) {
    switch (property) {
        case TweenProperty::None:
            return;
        case TweenProperty::Value:
            if (setValue) setValue(value.x);
            return;
        case TweenProperty::LocalScale:
            target->GetTransform().SetLocalScale(KeepOtherAxes(value));
            return;
        case TweenProperty::Position:
            target->GetTransform().SetPosition(KeepOtherAxes(value));
            return;
        case TweenProperty::LocalPosition:
            target->GetTransform().SetLocalPosition(KeepOtherAxes(value));
            return;
    }
}

// Reads the target afresh on each write, so two tweens on different axes of one object don't undo
// each other.
Vec3 TweenRecord::KeepOtherAxes(Vec3 value) const {
    if (axis == AllAxes) return value;
    Vec3 current = Read();
    current[axis] = value[axis];
    return current;
}

}  // namespace engine
