#pragma once

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/SoundClip.h"
#include "tests/support/EngineTest.h"

namespace testing_support {

// The bytes of one of the game's sound files, as shipped.
inline std::vector<unsigned char> SoundFileBytes(const std::string& file) {
    std::ifstream in(std::string(TUMBRELIX_SOURCE_RESOURCES) + "/Audios/" + file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The shipped sound "<name>.<extension>" decoded under its name.
inline std::shared_ptr<engine::SoundClip> LoadSound(const std::string& name,
                                                    const std::string& extension = "wav") {
    return engine::SoundClip::FromBytes(SoundFileBytes(name + "." + extension), name);
}

// Polls until the condition holds or the time is up: the mixer plays in real time, on its own
// thread. Whether it held in the end.
template <class Condition>
bool WaitFor(Condition condition, double maxSeconds = 5.0) {
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::duration<double>(maxSeconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

inline void Sleep(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

// A case on the headless engine with sound on SDL's dummy driver, unless the run names another.
class AudioTest : public EngineTest {
protected:
    void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 0); }
};

}  // namespace testing_support
