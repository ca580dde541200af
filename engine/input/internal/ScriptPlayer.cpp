/*
 * Feeds the steps of a script into the intake as pointer signals and back presses. Two cursors run
 * through the one sorted list: BeginFrame moves the first over the numbered steps and BeginTick
 * the second over the timed ones. Both go through PlayStep, which leaves the lift of a tap in the
 * list of the caller, to be sent at its next call.
 */
#include "engine/input/internal/ScriptPlayer.h"

#include "engine/input/internal/ScriptTargets.h"
#include "engine/loop/Time.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

// Indexed by the value of ScriptAction, so the order must match the enum.
constexpr const char* kActionNames[] = {"down", "move", "up", "tap", "back"};

PointerSignal Scripted(PointerChange change, Vec2 point) {
    // The id is the same for every step, so a script drives a single pointer.
    return {PointerSource::Script, 0, change, point};
}

PointerChange ChangeOf(ScriptAction action) {
    switch (action) {
        case ScriptAction::Move:
            return PointerChange::Move;
        case ScriptAction::Up:
            return PointerChange::Up;
        // Down and Tap both start with a press; Back has left PlayStep before this is asked.
        default:
            return PointerChange::Down;
    }
}

std::string WhenOf(const ScriptStep& step) {
    if (step.at) return "at " + std::to_string(*step.at) + " s";
    return "at frame " + std::to_string(step.frame);
}

}  // namespace

void ScriptPlayer::Play(InputScript script) {
    script_ = std::move(script);
    nextFramed_ = 0;
    // The timed steps start right after the numbered ones in Steps().
    nextTimed_ = script_->FramedSteps();
    frame_ = 0;
    clock_ = 0;
    frameReleases_.clear();
    tickReleases_.clear();
}

void ScriptPlayer::Release(std::vector<Vec2>& releases, InputIntake& intake) {
    for (Vec2 point : releases) intake.Queue(Scripted(PointerChange::Up, point));
    releases.clear();
}

void ScriptPlayer::BeginFrame(InputIntake& intake) {
    // Lifts go before new steps: for taps at frames 1 and 2, the first must be up before the
    // second presses.
    Release(frameReleases_, intake);
    if (!script_) return;
    ++frame_;
    const std::vector<ScriptStep>& steps = script_->Steps();
    for (; nextFramed_ < script_->FramedSteps() && steps[nextFramed_].frame <= frame_;
         ++nextFramed_)
        PlayStep(steps[nextFramed_], intake, frameReleases_);
}

void ScriptPlayer::BeginTick(InputIntake& intake) {
    Release(tickReleases_, intake);
    if (!script_) return;
    const std::vector<ScriptStep>& steps = script_->Steps();
    // Sums of float steps fall a hair short of a whole number of steps.
    constexpr double kSlack = 1e-6;
    // The clock is tested before it moves on, so "@0" plays in the first tick. With steps of 0.02
    // s, "@0.05" plays in the fourth, at 0.06.
    for (; nextTimed_ < steps.size() && *steps[nextTimed_].at <= clock_ + kSlack; ++nextTimed_)
        PlayStep(steps[nextTimed_], intake, tickReleases_);
    const float step = Time::DeltaTime();
    // With a step of 0 alone the clock would stand still, and a timed step could not act in a
    // stopped game.
    clock_ += step > 0 ? step : Time::UnscaledDeltaTime();
}

void ScriptPlayer::PlayStep(const ScriptStep& step, InputIntake& intake,
                            std::vector<Vec2>& releases) {
    if (step.action == ScriptAction::Back) return intake.Press();
    std::optional<Vec2> point = step.point;
    if (!point) {
        if (const SceneObject* target = FindScriptTarget(step.target))
            point = ScreenCentreOf(*target);
    }
    if (!point) {
        Log::Error("input script line " + std::to_string(step.line) + ": " +
                   kActionNames[static_cast<int>(step.action)] + " " + step.target +
                   ": no such target " + WhenOf(step));
        // The caller's cursor moves on all the same, so a missing target is not tried again.
        return;
    }
    intake.Queue(Scripted(ChangeOf(step.action), *point));
    // The lift reuses the point of the press, even if the target has moved by then.
    if (step.action == ScriptAction::Tap) releases.push_back(*point);
}

}  // namespace engine
