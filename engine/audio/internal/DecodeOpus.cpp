/*
 * Decodes an Ogg Opus file held in memory to the device's format. DecodeOpus opens the stream and
 * frees it whatever the outcome; in between, DecodeStream feeds stereo 16-bit frames to a
 * BoundedConversion until the end, an error or the bound.
 */
#include "engine/audio/internal/DecodeOpus.h"

#include <opusfile.h>

namespace engine {
namespace {

std::optional<std::vector<std::uint8_t>> DecodeStream(OggOpusFile& file, const SampleFormat& device,
                                                      std::uint64_t mostBytes) {
    // Opus decodes at 48 kHz whatever it was made from; stereo serves every link.
    BoundedConversion conversion({AUDIO_S16SYS, 2, 48000}, device, mostBytes);
    bool sound = conversion.Fits(op_pcm_total(&file, -1));
    // Room for 5760 stereo frames, 120 ms at 48 kHz: the longest Opus packet fits.
    opus_int16 samples[2 * 5760];
    while (sound) {
        const int frames = op_read_stereo(&file, samples, sizeof samples / sizeof samples[0]);
        if (frames == 0) break;
        if (frames == OP_HOLE) continue;
        // The count is in frames, Put takes bytes: 960 frames are 960 * 2 * 2 = 3840.
        sound = frames > 0 &&
                conversion.Put(samples, static_cast<std::size_t>(frames) * 2 * sizeof(opus_int16));
    }
    if (!sound) return std::nullopt;
    return conversion.Finish();
}

}  // namespace

std::optional<std::vector<std::uint8_t>> DecodeOpus(const std::vector<unsigned char>& bytes,
                                                    const SampleFormat& device,
                                                    std::uint64_t mostBytes) {
    OggOpusFile* opus = op_open_memory(bytes.data(), bytes.size(), nullptr);
    if (!opus) return std::nullopt;
    std::optional<std::vector<std::uint8_t>> samples = DecodeStream(*opus, device, mostBytes);
    op_free(opus);
    return samples;
}

}  // namespace engine
