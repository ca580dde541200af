#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class SceneObject;

// Value animations over time, played by the frame loop after the step routines.
//  - A tween plays from the moment it is made: it first moves in the tween pass at the end of
//    the next frame, which covers the time from now on. Tweens of an object take their start
//    value then, from the object's current state.
//  - Time is scaled game time (frozen by a time scale of 0) unless SetRealTime is asked for.
//  - A tween ends exactly on its end value and then calls its OnComplete.
//  - Easing is DefaultEase (OutQuad) unless SetEase is asked for.
//  - A tween whose target is destroyed stops quietly: no more writes, no callback. A tween of
//    an inactive object plays on, since the object is still alive.
//  - A new tween does not stop earlier ones of the same target; all play, and each frame the
//    one made last writes last.
//  - A duration of 0 or less ends the tween at its first pass.
//  - Every tween and sequence ends with the engine that plays it.
namespace Tweens {

enum class Axis { X = 0, Y = 1, Z = 2 };

TweenHandle ScaleTo(SceneObject& target, Vec3 localScale, float seconds);
TweenHandle MoveTo(SceneObject& target, Vec3 worldPosition, float seconds);
TweenHandle LocalMoveTo(SceneObject& target, Vec3 localPosition, float seconds);
// Moves one coordinate of the world position; the others are left to whoever else sets them.
TweenHandle MoveAxisTo(SceneObject& target, Axis axis, float to, float seconds);
TweenHandle LocalMoveAxisTo(SceneObject& target, Axis axis, float to, float seconds);
// Calls set with the eased value from `from` to `to` once per pass (a score counting up).
// The tween has no target: LinkTo the object that set writes into.
TweenHandle Float(float from, float to, float seconds, std::function<void(float)> set);

Sequence NewSequence();

}  // namespace Tweens
}  // namespace engine
