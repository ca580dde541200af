/*
 * Turns a sound file's bytes into a mixer chunk and reads clip fields from templates. FromBytes
 * opens the device first, because both the size estimate and the conversion depend on its format,
 * and the estimate must pass before the mixer decodes anything. The clip then owns the chunk and
 * frees it on destruction.
 */
#include "engine/audio/SoundClip.h"

#include <SDL_mixer.h>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/internal/DecodedSoundSize.h"
#include "engine/resources/ResourceStore.h"

namespace engine {
namespace {

// 33,554,432 bytes, or about 190 seconds of 16-bit stereo at 44100 Hz.
constexpr std::uint64_t kMostConvertedBytes = 32ull << 20;

// The format the device was opened with; all zero when it is not open.
SampleFormat DeviceFormat() {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&frequency, &format, &channels)) return {};
    return {frequency, channels, static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8)};
}

// Seconds of a chunk in the format the device was opened with.
float ChunkSeconds(const Mix_Chunk& chunk) {
    const SampleFormat format = DeviceFormat();
    const int bytesPerSecond = format.rate * format.channels * format.bytesPerSample;
    if (bytesPerSecond == 0) return 0;
    // For 16-bit stereo at 44100 Hz a second takes 44100 * 2 * 2 = 176400 bytes, so a chunk of
    // 352800 bytes lasts 2 seconds.
    return static_cast<float>(chunk.alen) / static_cast<float>(bytesPerSecond);
}

}  // namespace

std::shared_ptr<SoundClip> SoundClip::FromBytes(std::vector<unsigned char> bytes,
                                                std::string name) {
    if (bytes.empty() || !AudioDevice::Open()) return nullptr;
    // Told from the headers before converting: a small file at 1 Hz would take gigabytes.
    const std::optional<std::uint64_t> converted = DecodedSoundSize(bytes, DeviceFormat());
    if (!converted || *converted > kMostConvertedBytes) return nullptr;
    // The stream reads straight from bytes without copying, so the vector must outlive the load;
    // the 1 passed below makes the mixer close the stream, on failure too.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) return nullptr;
    Mix_Chunk* chunk = Mix_LoadWAV_RW(stream, 1);
    if (!chunk) return nullptr;
    return std::shared_ptr<SoundClip>(new SoundClip(chunk, std::move(name), ChunkSeconds(*chunk)));
}

SoundClip::SoundClip(Mix_Chunk* chunk, std::string name, float lengthSeconds)
    : chunk_(chunk), name_(std::move(name)), lengthSeconds_(lengthSeconds) {}

SoundClip::~SoundClip() {
    Mix_FreeChunk(chunk_);
}

void FieldTraits<std::shared_ptr<SoundClip>>::Read(std::shared_ptr<SoundClip>& to,
                                                   const nlohmann::json& value,
                                                   TemplateContext& context) {
    if (value.is_null()) return to.reset();
    if (!value.is_string()) return context.Fail("a sound clip must be a path: " + value.dump());
    const std::string path = value.get<std::string>();
    to = ResourceStore::Shared().Load<SoundClip>(path);
    // The field has already been overwritten with the null result, so a failed load does not keep
    // the earlier clip.
    if (!to) context.Fail("missing sound clip " + path);
}

}  // namespace engine
