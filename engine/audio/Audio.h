#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class SoundClip;

// Sounds that belong to no source. Main thread only.
class Audio {
public:
    // Plays the clip once on a voice of its own, beside the music and any other one-shots.
    // The game lies in one plane in front of the listener, so every one-shot sounds centred;
    // the position is taken for the call sites' sake. When all voices are busy the oldest
    // one-shot gives way; a source's sound never does.
    static void PlayClipAtPoint(std::shared_ptr<SoundClip> clip, Vec3 position,
                                float volume = 1.0f);

    // For tests and tools: the clip names of the one-shots still sounding, the one-shots
    // started since the engine was last reset, and all sounds going (sources included).
    static std::vector<std::string> PlayingOneShots();
    static std::size_t OneShotCount();
    static std::size_t SoundingVoiceCount();
};

}  // namespace engine
