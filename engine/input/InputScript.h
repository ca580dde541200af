#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// A scripted pointer step, for headless runs and end-to-end tests.
enum class ScriptAction { Down, Move, Up, Tap, Back };

struct ScriptStep {
    int line = 0;         // in the script text, from 1
    long long frame = 0;  // from 1, the first frame of the playback; 0 for a timed step
    // Seconds on the script clock, for a timed step (see ScriptPlayer): from 0, the first tick.
    std::optional<double> at;
    ScriptAction action = ScriptAction::Down;
    // Screen pixels (top-left origin, +y down); when absent, the centre of the target on the
    // screen, looked up when the frame comes.
    std::optional<Vec2> point;
    std::string target;
};

// Pointer steps read from text, one a line:
//   WHEN down|move|up X Y        screen pixels
//   WHEN down|move|up|tap TARGET the centre of the target's rectangle on the screen
//   WHEN back                    the back key (Escape)
// WHEN is a frame number from 1, or @SECONDS of game time from the playback's first tick
// ("@1.25"): a timed step acts at the same fixed step whatever the frame rate, a numbered one
// at the frame. A tap presses then and releases at the next frame (or tick, for a timed tap).
// TARGET is, in this order of trying, an object name or slash path ("Canvas/Panel/Start"), a
// component type name (the first live component of that type), or Type.field (the object that this
// reference field of the first live component of that type leads to). A target that is not there
// when its frame comes is one error line; the playback goes on. Blank lines and lines starting with
// '#' are comments.
class InputScript {
public:
    // The script, or nullopt with an error naming the line ("line 3: ...").
    static std::optional<InputScript> Parse(std::string_view text, std::string& error);
    // The same from a file; an unreadable file is an error too.
    static std::optional<InputScript> Load(const std::string& path, std::string& error);

    // Where a TARGET is on the screen now, in pixels, as a tap on it would press; nothing when
    // no live object answers to it. For drivers that press from outside (a browser test).
    static std::optional<Vec2> TargetPoint(std::string_view target);

    // The numbered steps by frame, then the timed ones by time; each as written among equals.
    const std::vector<ScriptStep>& Steps() const { return steps_; }
    // How many of Steps() are numbered by frame.
    std::size_t FramedSteps() const { return framed_; }

private:
    std::vector<ScriptStep> steps_;
    std::size_t framed_ = 0;
};

}  // namespace engine
