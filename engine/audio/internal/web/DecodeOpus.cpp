#include "engine/audio/internal/DecodeOpus.h"

namespace engine {

// The page's sounds are Vorbis: it carries no Opus decoder.
std::optional<std::vector<std::uint8_t>> DecodeOpus(const std::vector<unsigned char>&,
                                                    const SampleFormat&, std::uint64_t) {
    return std::nullopt;
}

}  // namespace engine
