#pragma once

namespace engine {

// The process's sound output: SDL audio with the mixer on top, opened once on first use.
// It honours SDL_AUDIODRIVER, so headless runs mix on SDL's dummy driver exactly as they would
// on a speaker. When the chosen driver has no device, sound moves to the dummy driver with one
// warning line and everything goes on the same, only silent. Main thread only.
class AudioDevice {
public:
    static constexpr int Frequency = 44100;
    static constexpr int OutputChannels = 2;
    // Samples per mixing pass: about 23 ms, short enough for taps to sound at once.
    static constexpr int ChunkSamples = 1024;
    // Voices that can sound together: music, sources and overlapping one-shots.
    static constexpr int MixingChannels = 32;

    // Opens the device unless it is open; false when not even the dummy driver would open
    // (one warning line, and no further attempts until Close). Sound is then off: clips do
    // not decode and every play is a no-op.
    [[nodiscard]] static bool Open();
    static bool IsOpen();
    // Stops every sound and closes the device; clips decoded so far stay usable.
    static void Close();
};

}  // namespace engine
