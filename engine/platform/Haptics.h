#pragma once

namespace engine {

// The phone's vibration: in a browser the page's, on a desktop the rumble of a connected game
// controller. Does nothing where neither exists.
class Haptics {
public:
    static void Rumble(int milliseconds);
    static void Stop();
};

}  // namespace engine
