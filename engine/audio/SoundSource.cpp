/*
 * Keeps the number of the latest voice and leaves the playing to MixerChannels. Once that voice's
 * channel is released or taken over, the number matches nothing, so later calls with it have no
 * effect.
 */
#include "engine/audio/SoundSource.h"

#include <algorithm>
#include <string>

#include "engine/audio/SoundClip.h"
#include "engine/audio/internal/MixerChannels.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"

namespace engine {

void SoundSource::SetClip(std::shared_ptr<SoundClip> clip) {
    if (clip == clip_) return;
    Stop();
    clip_ = std::move(clip);
}

void SoundSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    MixerChannels::Shared().SetVolume(voice_, HeardVolume());
}

void SoundSource::SetMute(bool mute) {
    mute_ = mute;
    MixerChannels::Shared().SetVolume(voice_, HeardVolume());
}

void SoundSource::Play() {
    if (!clip_) return;
    if (!IsActiveAndEnabled()) {
        Log::Warning("cannot play " + clip_->Name() + " on inactive " + Owner().Name());
        return;
    }
    // Must come before voice_ is overwritten: otherwise the old sound would play on with its
    // number lost, and this source could no longer stop it.
    Stop();
    voice_ = MixerChannels::Shared().Start(clip_, MixerChannels::Use::Source, loop_, HeardVolume());
}

void SoundSource::Stop() {
    MixerChannels::Shared().Stop(voice_);
    voice_ = 0;
}

bool SoundSource::IsPlaying() const {
    return MixerChannels::Shared().IsSounding(voice_);
}

void SoundSource::OnStart() {
    if (playOnStart_) Play();
}

void SoundSource::OnDisable() {
    Stop();
}

float SoundSource::HeardVolume() const {
    // Muting leaves volume_ untouched: a source at 0.6 is heard at 0 while muted and at 0.6 again
    // afterwards.
    return mute_ ? 0.0f : volume_;
}

}  // namespace engine
