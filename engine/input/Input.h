#pragma once

#include "engine/core/Math.h"
#include "engine/input/Touch.h"

namespace engine {

class InputScript;
struct InputTimeline;

// The touches of the current tick (see FrameLoop), worked out at its start: a fixed step's
// input while the game clock runs, a frame's while it is stopped. The left
// mouse button is a touch with finger id 0; fingers of touch screens get the lowest free id.
// Presses and releases also reach the UI as pointer reports (see PointerDispatcher: the
// top-most widget under a press gets it).
//
// Screen pixels have their origin at the top-left corner, +y down. For canvas points
// (centre origin, +y up) use CanvasMapping::Current().ScreenToCanvas.
// Keys that steer a tool around the game (a replay's viewer); the game never reads them.
enum class Key : unsigned { Space = 1, One = 2, Two = 4, Four = 8, Escape = 16 };

class Input {
public:
    static int TouchCount();
    // 0 <= index < TouchCount().
    static const Touch& GetTouch(int index);
    // Where the mouse or the last finger was last seen, in screen pixels.
    static Vec2 PointerPosition();

    // True for the tick after Escape or the system back key (SDLK_AC_BACK on a phone) went
    // down, or a script's back step.
    static bool BackPressed();
    // Presses the system back key as a phone does, taken with the next frame's events and
    // recorded like any press: for a host that steps the game back (a page shown again).
    static void PressBack();

    // Whether the key went down since the last frame; a frame's, not a tick's, and never in a
    // recording.
    static bool KeyPressed(Key key);

    // The size of the screen in pixels.
    static int ScreenWidth();
    static int ScreenHeight();

    // Plays scripted presses: the next frame run is the script's frame 1. Scripted touches
    // are touches like any other (finger id 0 when no other finger is down). Replaces a
    // script that is playing.
    static void PlayScript(InputScript script);

    // Lets go of every touch now down with no release reported: a panel that opens under a
    // finger takes nothing from it, and that finger's next press counts from the start.
    static void ForgetTouches();

    // Keeps the input that each tick takes from the next tick on, as a timeline from 0.
    static void StartRecording();
    // What was kept so far (started now if no recording was).
    static const InputTimeline& Recording();
    // From the next tick on, the ticks take the timeline's input, tick by tick, and nothing
    // from the platform or a script.
    static void PlayTimeline(InputTimeline timeline);
    // Whether a timeline plays, and whether its last tick has passed.
    static bool PlaysTimeline();
    static bool TimelineEnded();
};

}  // namespace engine
