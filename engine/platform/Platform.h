#pragma once

#include <functional>
#include <string>

namespace engine {

// Brings SDL up and down for the process. Headless runs use SDL's dummy video and audio
// drivers: no window and no sound device, with the same engine underneath.
class Platform {
public:
    // False (with one error line) when SDL cannot start.
    static bool Start(bool headless);
    static void Stop();
    // Handles pending system events; false once the user asked to quit.
    static bool PumpEvents();
    // Asks to quit as the user would: the next PumpEvents answers false.
    static void RequestQuit();
    // Seconds from a monotonic clock, for pacing windowed frames.
    static double Now();
    // Called from PumpEvents each time the app is about to go to the background (on a phone,
    // after which the system may kill it without another word) or its window is minimised:
    // the moment to keep what must survive. One handler at a time; an empty one removes it.
    static void OnBackground(std::function<void()> handler);
    // The operating system, as SDL names it: "Linux", "Android", "Windows", "Emscripten", ...
    static std::string Name();
};

}  // namespace engine
