#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ComponentType.h"
#include "engine/resources/AssetKind.h"

struct Mix_Chunk;

namespace engine {

// A decoded sound (WAV or Ogg Vorbis), held in the mixer's output format, ready to play.
class SoundClip {
public:
    // Decodes a whole file's bytes (a WAVE or Ogg file), opening the audio device if it is not
    // open yet. nullptr when the bytes are no sound this build can read, when they take over
    // 32 MiB converted to the device's format (decoding stops there, or before it starts when
    // the headers say so), or when sound is off altogether.
    static std::shared_ptr<SoundClip> FromBytes(std::vector<unsigned char> bytes, std::string name);
    ~SoundClip();
    SoundClip(const SoundClip&) = delete;
    SoundClip& operator=(const SoundClip&) = delete;

    const std::string& Name() const { return name_; }
    float LengthSeconds() const { return lengthSeconds_; }

private:
    friend class MixerChannels;
    SoundClip(Mix_Chunk* chunk, std::vector<std::uint8_t> samples, std::string name,
              float lengthSeconds);

    Mix_Chunk* chunk_;  // plays samples_, which it does not own
    std::vector<std::uint8_t> samples_;
    std::string name_;
    float lengthSeconds_;
};

// Sounds as assets (.wav, .ogg); see SoundAssets.h.
template <>
struct AssetTraits<SoundClip> {
    static const AssetKind& Kind();
};

// Clip fields of components: copies share the clip; a template names it by its asset path
// ("Audios/bg") or gives null. Paths are looked up in ResourceStore::Shared().
template <>
struct FieldTraits<std::shared_ptr<SoundClip>> {
    static void Copy(std::shared_ptr<SoundClip>& to, const std::shared_ptr<SoundClip>& from,
                     const CloneMap&) {
        to = from;
    }
    static void Read(std::shared_ptr<SoundClip>& to, const nlohmann::json& value,
                     TemplateContext& context);
};

}  // namespace engine
