#pragma once

#include <filesystem>

#include "Decoded.h"
#include "Sound.h"

namespace audiogen {

// 16-bit PCM, mono, kSampleRate.
void writeWav(const std::filesystem::path& path, const Samples& mono);
Decoded readWav(const std::filesystem::path& path);

}  // namespace audiogen
