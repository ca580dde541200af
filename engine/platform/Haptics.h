#pragma once

namespace engine {

// Rumble of a connected game controller, the desktop's stand-in for a phone's vibration.
// Does nothing when no controller is connected.
class Haptics {
public:
    static void Rumble(int milliseconds);
    static void Stop();
};

}  // namespace engine
