/*
 * Stateless forwarding to the running engine's MixerChannels, which holds the voices and the
 * counter.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/internal/MixerChannels.h"

namespace engine {

void Audio::PlayClipAtPoint(std::shared_ptr<SoundClip> clip, Vec3, float volume) {
    MixerChannels::Shared().Start(std::move(clip), MixerChannels::Use::OneShot, false, volume);
}

std::vector<std::string> Audio::PlayingOneShots() {
    return MixerChannels::Shared().SoundingOneShots();
}

std::size_t Audio::OneShotCount() {
    // Counts every non-null clip requested, even when no device was open or no channel could be
    // taken.
    return MixerChannels::Shared().OneShotsStarted();
}

std::size_t Audio::SoundingVoiceCount() {
    return MixerChannels::Shared().SoundingCount();
}

}  // namespace engine
