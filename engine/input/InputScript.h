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
    long long frame = 0;  // from 1, the first frame of the playback
    ScriptAction action = ScriptAction::Down;
    // Screen pixels (top-left origin, +y down); when absent, the centre of the target on the
    // screen, looked up when the frame comes.
    std::optional<Vec2> point;
    std::string target;
};

// Pointer steps read from text, one a line:
//   FRAME down|move|up X Y        screen pixels
//   FRAME down|move|up|tap TARGET the centre of the target's rectangle on the screen
//   FRAME back                    the back key (Escape)
// A tap presses on FRAME and releases on the next frame. TARGET is, in this order of trying,
// an object name or slash path ("Canvas/Panel/Start"), a component type name (the first live
// component of that type), or Type.field (the object that this reference field of the first
// live component of that type leads to). A target that is not there when its frame comes is
// one error line; the playback goes on. Blank lines and lines starting with '#' are comments.
class InputScript {
public:
    // The script, or nullopt with an error naming the line ("line 3: ...").
    static std::optional<InputScript> Parse(std::string_view text, std::string& error);
    // The same from a file; an unreadable file is an error too.
    static std::optional<InputScript> Load(const std::string& path, std::string& error);

    // Where a TARGET is on the screen now, in pixels, as a tap on it would press; nothing when
    // no live object answers to it. For drivers that press from outside (a browser test).
    static std::optional<Vec2> TargetPoint(std::string_view target);

    // In the order they are played: by frame, then as written.
    const std::vector<ScriptStep>& Steps() const { return steps_; }

private:
    std::vector<ScriptStep> steps_;
};

}  // namespace engine
