#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/audio/internal/BoundedConversion.h"

namespace engine {

// The samples of a whole RIFF WAVE or Ogg file converted to `device`, given up as soon as they
// pass `mostBytes`; nothing when the bytes are no sound this build reads. Internal to the audio
// module.
std::optional<std::vector<std::uint8_t>> DecodeSound(const std::vector<unsigned char>& bytes,
                                                     const SampleFormat& device,
                                                     std::uint64_t mostBytes);

}  // namespace engine
