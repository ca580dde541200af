#pragma once

#include <SDL_audio.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

// A sample format as SDL names it.
struct SampleFormat {
    SDL_AudioFormat format = 0;  // AUDIO_S16SYS and the like
    int channels = 0;
    int rate = 0;  // frames per second
};

// Decoded samples converted to another format as a decoder hands them over, up to a number of
// converted bytes: how much a file holds is known only once it is decoded, whatever its
// headers say, and a few kilobytes can decode to gigabytes. Internal to the audio module.
class BoundedConversion {
public:
    BoundedConversion(const SampleFormat& from, const SampleFormat& to, std::uint64_t mostBytes);
    ~BoundedConversion();
    BoundedConversion(const BoundedConversion&) = delete;
    BoundedConversion& operator=(const BoundedConversion&) = delete;

    // Takes decoded samples of the source format; false, and nothing more is taken, once the
    // converted samples would pass the bound or the formats cannot be converted.
    bool Put(const void* samples, std::size_t bytes);
    // Whether `frames` of the source, as a header states them, stay within the bound: a file
    // that says it is too long is refused before it is decoded. A negative count is unknown.
    bool Fits(std::int64_t frames) const;
    // The converted samples once the source is over; nothing when the bound was passed.
    std::optional<std::vector<std::uint8_t>> Finish();

private:
    bool Drain();

    SampleFormat from_;
    SampleFormat to_;
    std::uint64_t most_;
    SDL_AudioStream* stream_;
    std::vector<std::uint8_t> converted_;
    bool failed_;
    std::uint64_t framesIn_ = 0;  // source frames put in
};

}  // namespace engine
