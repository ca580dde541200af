#include "engine/audio/internal/DecodedSoundSize.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace engine {
namespace {

std::uint64_t LittleEndian(const unsigned char* bytes, int count) {
    std::uint64_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = value << 8 | bytes[i];
    return value;
}

bool StartsWith(const std::vector<unsigned char>& bytes, std::size_t at, std::string_view text) {
    return bytes.size() >= at + text.size() &&
           std::memcmp(bytes.data() + at, text.data(), text.size()) == 0;
}

// What a sound's headers say: its frames per second and how many frames it holds at most.
struct SoundLength {
    std::uint64_t rate = 0;
    std::uint64_t frames = 0;
};

// A WAVE file's "fmt " and "data" chunks. Compressed samples take at least 2 bits each, so a
// frame count from the data's size and that many bits is never too small.
std::optional<SoundLength> WaveLength(const std::vector<unsigned char>& bytes) {
    if (!StartsWith(bytes, 0, "RIFF") || !StartsWith(bytes, 8, "WAVE")) return std::nullopt;
    std::uint64_t rate = 0, channels = 0, bits = 0;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::uint64_t size = LittleEndian(bytes.data() + at + 4, 4);
        const std::size_t body = at + 8;
        if (StartsWith(bytes, at, "fmt ") && body + 16 <= bytes.size()) {
            channels = LittleEndian(bytes.data() + body + 2, 2);
            rate = LittleEndian(bytes.data() + body + 4, 4);
            bits = LittleEndian(bytes.data() + body + 14, 2);
        } else if (StartsWith(bytes, at, "data")) {
            if (rate == 0 || channels == 0) return std::nullopt;
            const std::uint64_t data = std::min<std::uint64_t>(size, bytes.size() - body);
            return SoundLength{rate, data * 8 / (std::max<std::uint64_t>(bits, 2) * channels)};
        }
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

// An Ogg stream: the rate from its Vorbis or Opus header, the length from the granule position
// of its last page (Opus counts at 48 kHz whatever the rate it was made at).
std::optional<SoundLength> OggLength(const std::vector<unsigned char>& bytes) {
    constexpr std::size_t kFirstPacket = 28;  // after a first page with one segment
    if (!StartsWith(bytes, 0, "OggS")) return std::nullopt;
    std::uint64_t rate = 0;
    if (StartsWith(bytes, kFirstPacket, "\x01vorbis") && bytes.size() >= kFirstPacket + 16)
        rate = LittleEndian(bytes.data() + kFirstPacket + 12, 4);
    else if (StartsWith(bytes, kFirstPacket, "OpusHead"))
        rate = 48000;
    if (rate == 0) return std::nullopt;
    const std::string_view all(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const std::size_t last = all.rfind("OggS");
    if (last + 14 > bytes.size()) return std::nullopt;
    return SoundLength{rate, LittleEndian(bytes.data() + last + 6, 8)};
}

}  // namespace

std::optional<std::uint64_t> DecodedSoundSize(const std::vector<unsigned char>& bytes,
                                              const SampleFormat& target) {
    std::optional<SoundLength> length = WaveLength(bytes);
    if (!length) length = OggLength(bytes);
    // A granule position of -1 (no length known) and other nonsense read as too long.
    if (!length || length->frames > (1ull << 40)) return std::nullopt;
    const std::uint64_t frames =
        length->frames * static_cast<std::uint64_t>(target.rate) / length->rate + 1;
    return frames * static_cast<std::uint64_t>(target.channels * target.bytesPerSample);
}

}  // namespace engine
