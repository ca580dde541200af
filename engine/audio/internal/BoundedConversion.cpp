#include "engine/audio/internal/BoundedConversion.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Converted frames that one piece put in makes: a piece is a frame at least.
constexpr std::uint64_t kConvertedFramesAPiece = 16384;
// SDL's resampler holds hundreds of frames' worth of the ratio of the rates (at 1 Hz to 44.1 kHz,
// 90 MB for the first frame): rates beyond these are no sound.
constexpr int kLowestRate = 1000;
constexpr int kHighestRate = 384000;

std::uint64_t FrameBytes(const SampleFormat& format) {
    return static_cast<std::uint64_t>(SDL_AUDIO_BITSIZE(format.format) / 8) *
           static_cast<std::uint64_t>(std::max(format.channels, 0));
}

}  // namespace

BoundedConversion::BoundedConversion(const SampleFormat& from, const SampleFormat& to,
                                     std::uint64_t mostBytes)
    : from_(from),
      to_(to),
      most_(mostBytes),
      stream_(SDL_NewAudioStream(from.format, static_cast<Uint8>(from.channels), from.rate,
                                 to.format, static_cast<Uint8>(to.channels), to.rate)),
      failed_(!stream_ || FrameBytes(from) == 0 || from.channels > 255 || from.rate < kLowestRate ||
              from.rate > kHighestRate) {}

BoundedConversion::~BoundedConversion() {
    if (stream_) SDL_FreeAudioStream(stream_);
}

bool BoundedConversion::Fits(std::int64_t frames) const {
    if (frames < 0 || from_.rate <= 0) return true;
    const long double bytes = static_cast<long double>(frames) * to_.rate / from_.rate *
                              static_cast<long double>(FrameBytes(to_));
    return bytes <= static_cast<long double>(most_);
}

bool BoundedConversion::Put(const void* samples, std::size_t bytes) {
    const std::uint64_t frameBytes = FrameBytes(from_);
    const std::uint64_t piece =
        frameBytes *
        std::max<std::uint64_t>(1, kConvertedFramesAPiece * static_cast<std::uint64_t>(from_.rate) /
                                       static_cast<std::uint64_t>(std::max(to_.rate, 1)));
    const auto* at = static_cast<const std::uint8_t*>(samples);
    for (std::size_t done = 0; done < bytes && !failed_;) {
        const std::size_t size =
            static_cast<std::size_t>(std::min<std::uint64_t>(piece, bytes - done));
        failed_ = SDL_AudioStreamPut(stream_, at + done, static_cast<int>(size)) != 0 || !Drain();
        done += size;
        framesIn_ += size / frameBytes;
    }
    return !failed_;
}

bool BoundedConversion::Drain() {
    const int available = SDL_AudioStreamAvailable(stream_);
    if (available == 0) return true;
    if (converted_.size() + static_cast<std::uint64_t>(available) > most_) return false;
    const std::size_t at = converted_.size();
    converted_.resize(at + static_cast<std::size_t>(available));
    return SDL_AudioStreamGet(stream_, converted_.data() + at, available) == available;
}

std::optional<std::vector<std::uint8_t>> BoundedConversion::Finish() {
    // The resampler gives its last frames only once later ones come: a tenth of a second of
    // silence brings them out, and is cut off again below.
    const std::uint64_t sound = framesIn_;
    const std::vector<std::uint8_t> silence(FrameBytes(from_) * (from_.rate / 10 + 1),
                                            from_.format == AUDIO_U8 ? 0x80 : 0);
    if (from_.rate != to_.rate && !Put(silence.data(), silence.size())) return std::nullopt;
    if (failed_ || SDL_AudioStreamFlush(stream_) != 0 || !Drain()) return std::nullopt;
    failed_ = true;
    const std::uint64_t frames = static_cast<std::uint64_t>(
        std::llround(static_cast<long double>(sound) * to_.rate / from_.rate));
    converted_.resize(std::min<std::uint64_t>(converted_.size(), frames * FrameBytes(to_)));
    return std::move(converted_);
}

}  // namespace engine
