/*
 * Builds tween records and hands them to TweenSystem, which returns the handle. Object tweens go
 * through StartOn and differ only in property, axis and end value; Float instead carries its own
 * start value and a setter.
 */
#include "engine/tween/Tweens.h"

#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/tween/internal/TweenSystem.h"

namespace engine::Tweens {
namespace {

// Leaves `from` unset, since the record reads it from the target on its first advance.
TweenHandle StartOn(SceneObject& target, TweenProperty property, int axis, Vec3 to, float seconds) {
    TweenRecord record;
    record.property = property;
    record.target = &target;
    record.axis = axis;
    record.to = to;
    record.duration = seconds;
    return TweenSystem::Get().Start(std::move(record));
}

// Axis::Y with 3 gives (0, 3, 0). The zeros are placeholders: a tween with a single axis takes
// only that coordinate from its value and the others from the target.
Vec3 OnAxis(Axis axis, float to) {
    Vec3 value{0};
    value[static_cast<int>(axis)] = to;
    return value;
}

}  // namespace

TweenHandle ScaleTo(SceneObject& target, Vec3 localScale, float seconds) {
    return StartOn(target, TweenProperty::LocalScale, TweenRecord::AllAxes, localScale, seconds);
}

TweenHandle MoveTo(SceneObject& target, Vec3 worldPosition, float seconds) {
    return StartOn(target, TweenProperty::Position, TweenRecord::AllAxes, worldPosition, seconds);
}

TweenHandle LocalMoveTo(SceneObject& target, Vec3 localPosition, float seconds) {
    return StartOn(target, TweenProperty::LocalPosition, TweenRecord::AllAxes, localPosition,
                   seconds);
}

TweenHandle MoveAxisTo(SceneObject& target, Axis axis, float to, float seconds) {
    // The numbers of Axis double as vector indices, so its order must stay x, y, z.
    return StartOn(target, TweenProperty::Position, static_cast<int>(axis), OnAxis(axis, to),
                   seconds);
}

TweenHandle LocalMoveAxisTo(SceneObject& target, Axis axis, float to, float seconds) {
    return StartOn(target, TweenProperty::LocalPosition, static_cast<int>(axis), OnAxis(axis, to),
                   seconds);
}

TweenHandle Float(float from, float to, float seconds, std::function<void(float)> set) {
    TweenRecord record;
    record.property = TweenProperty::Value;
    // Both ends are set here because a Value tween has no target to read a start from; only x
    // reaches the setter.
    record.from = Vec3{from, 0, 0};
    record.to = Vec3{to, 0, 0};
    record.duration = seconds;
    record.setValue = std::move(set);
    return TweenSystem::Get().Start(std::move(record));
}

Sequence NewSequence() {
    return TweenSystem::Get().NewSequence();
}

}  // namespace engine::Tweens
