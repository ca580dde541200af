#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/audio/internal/BoundedConversion.h"

namespace engine {

// DecodeSound for an Ogg Vorbis or Ogg Opus stream (Vorbis only in the page). Internal to the
// audio module.
std::optional<std::vector<std::uint8_t>> DecodeOgg(const std::vector<unsigned char>& bytes,
                                                   const SampleFormat& device,
                                                   std::uint64_t mostBytes);

}  // namespace engine
