#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "Decoded.h"
#include "Track.h"

namespace audiogen {

using Tags = std::vector<std::pair<std::string, std::string>>;

// Stereo Ogg Vorbis at kSampleRate; quality runs from -0.1 to 1.0.
void writeOgg(const std::filesystem::path& path, const Track& track, float quality,
              const Tags& tags);
Decoded readOgg(const std::filesystem::path& path);

}  // namespace audiogen
