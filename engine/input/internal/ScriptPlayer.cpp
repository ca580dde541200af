/*
 * Plays a parsed script by queueing pointer signals and back presses, so that scripted input takes
 * the same path as real input. A frame counter and an index into the sorted steps mark the place
 * in the script, and a tap's release is held over to the next frame.
 */
#include "engine/input/internal/ScriptPlayer.h"

#include "engine/input/internal/ScriptTargets.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

// Indexed by the value of ScriptAction, so the order must match the enum.
constexpr const char* kActionNames[] = {"down", "move", "up", "tap", "back"};

PointerSignal Scripted(PointerChange change, Vec2 point) {
    return {PointerSource::Script, 0, change, point};
}

PointerChange ChangeOf(ScriptAction action) {
    switch (action) {
        case ScriptAction::Move:
            return PointerChange::Move;
        case ScriptAction::Up:
            return PointerChange::Up;
        default:
            // A tap starts as a press; PlayStep notes its release separately.
            return PointerChange::Down;
    }
}

}  // namespace

void ScriptPlayer::Play(InputScript script) {
    script_ = std::move(script);
    next_ = 0;
    // BeginFrame counts up before it looks at the steps, so the first frame played is 1.
    frame_ = 0;
    releases_.clear();
}

void ScriptPlayer::BeginFrame(TouchTracker& tracker, BackKey& back) {
    // Releases come before the new steps: after a tap on frame 5, frame 6 lifts it first, and a
    // press on frame 6 then counts as a new touch.
    for (Vec2 point : releases_) tracker.Queue(Scripted(PointerChange::Up, point));
    releases_.clear();
    if (!script_) return;
    ++frame_;
    const std::vector<ScriptStep>& steps = script_->Steps();
    for (; next_ < steps.size() && steps[next_].frame <= frame_; ++next_)
        PlayStep(steps[next_], tracker, back);
}

void ScriptPlayer::PlayStep(const ScriptStep& step, TouchTracker& tracker, BackKey& back) {
    if (step.action == ScriptAction::Back) return back.Press();
    std::optional<Vec2> point = step.point;
    if (!point) {
        if (const SceneObject* target = FindScriptTarget(step.target))
            point = ScreenCentreOf(*target);
    }
    if (!point) {
        Log::Error("input script line " + std::to_string(step.line) + ": " +
                   kActionNames[static_cast<int>(step.action)] + " " + step.target +
                   ": no such target at frame " + std::to_string(step.frame));
        return;
    }
    tracker.Queue(Scripted(ChangeOf(step.action), *point));
    // The point is kept rather than the target, so the release lands where the press did even if
    // the object has moved or gone.
    if (step.action == ScriptAction::Tap) releases_.push_back(*point);
}

}  // namespace engine
