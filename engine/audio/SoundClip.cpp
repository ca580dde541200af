#include "engine/audio/SoundClip.h"

#include <SDL_mixer.h>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/internal/DecodeSound.h"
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
    return {format, channels, frequency};
}

// Seconds of samples in the format the device was opened with.
float Seconds(std::size_t bytes) {
    const SampleFormat format = DeviceFormat();
    const int bytesPerSecond = format.rate * format.channels * SDL_AUDIO_BITSIZE(format.format) / 8;
    if (bytesPerSecond == 0) return 0;
    return static_cast<float>(bytes) / static_cast<float>(bytesPerSecond);
}

}  // namespace

std::shared_ptr<SoundClip> SoundClip::FromBytes(std::vector<unsigned char> bytes,
                                                std::string name) {
    if (bytes.empty() || !AudioDevice::Open()) return nullptr;
    // Bounded while it is decoded: a small file at 1 Hz, or one whose headers understate its
    // length, would take gigabytes.
    std::optional<std::vector<std::uint8_t>> samples =
        DecodeSound(bytes, DeviceFormat(), kMostConvertedBytes);
    if (!samples || samples->empty()) return nullptr;
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(samples->data(), static_cast<Uint32>(samples->size()));
    if (!chunk) return nullptr;
    const float seconds = Seconds(samples->size());
    return std::shared_ptr<SoundClip>(
        new SoundClip(chunk, std::move(*samples), std::move(name), seconds));
}

SoundClip::SoundClip(Mix_Chunk* chunk, std::vector<std::uint8_t> samples, std::string name,
                     float lengthSeconds)
    : chunk_(chunk),
      samples_(std::move(samples)),
      name_(std::move(name)),
      lengthSeconds_(lengthSeconds) {}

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
