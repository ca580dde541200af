#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

// The sample format a sound is converted to when it is loaded.
struct SampleFormat {
    int rate = 0;  // frames per second
    int channels = 0;
    int bytesPerSample = 0;
};

// How many bytes the sound in `bytes` (a RIFF WAVE or an Ogg file) takes at most once converted
// to `target`, read from its headers alone; nothing when the bytes are neither or their headers
// cannot be read. Internal to the audio module.
std::optional<std::uint64_t> DecodedSoundSize(const std::vector<unsigned char>& bytes,
                                              const SampleFormat& target);

}  // namespace engine
