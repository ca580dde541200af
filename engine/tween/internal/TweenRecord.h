#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Ease.h"

namespace engine {

// What a tween writes. None is a pause: a tween that only lets its time pass.
enum class TweenProperty { None, LocalScale, Position, LocalPosition, Value };

// How far one pass took a tween.
struct TweenProgress {
    enum class State { Running, Finished, Stopped };
    State state = State::Running;
    // Seconds of the pass beyond the tween's end, for the next step of a sequence.
    double leftover = 0;
};

// The state of one tween. Internal to the tween module.
class TweenRecord {
public:
    static constexpr int AllAxes = -1;

    TweenProperty property = TweenProperty::None;
    // Written by the tween; unset for Float tweens and pauses.
    Ref<SceneObject> target;
    // Tied to the tween only: its end stops the tween.
    Ref<SceneObject> link;
    // One coordinate of a position, or AllAxes.
    int axis = AllAxes;
    // Float tweens keep their value in x.
    Vec3 from{0};
    Vec3 to{0};
    std::function<void(float)> setValue;
    std::function<void()> onComplete;
    float duration = 0;
    Ease ease = DefaultEase;
    bool realTime = false;
    bool inSequence = false;
    bool begun = false;
    double elapsed = 0;
    // A tween plays from the pass after the frame it was made in.
    std::uint64_t madeInFrame = 0;

    // Plays the next seconds; takes the start value from the target on the first call.
    // Stopped (with nothing written) once the target or the link is gone.
    TweenProgress Advance(double seconds);

private:
    bool IsOrphaned() const;
    bool TakesStartFromTarget() const;
    Vec3 Read() const;
    void Write(Vec3 value);
    // The value with only the tweened coordinate changed from the target's current one.
    Vec3 KeepOtherAxes(Vec3 value) const;
};

}  // namespace engine
