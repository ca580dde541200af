/*
 * Plays music through one sound source on the service's own object, and effects as separate
 * playbacks at a fixed point. The source reference is static and is set in Initialize; before
 * that, the music calls leave everything as it is and Volume() reads 0.
 */
#include "Valtrane/Framework/Audio/AudioService.h"

#include "Valtrane/Framework/Tool/ResourcesService.h"
#include "engine/audio/Audio.h"
#include "engine/core/SceneObject.h"

namespace {

// The game has no camera of its own: effects sound from the middle of the play field.
constexpr engine::Vec3 kListenerPosition{0, 0, 0};

}  // namespace

bool AudioService::Initialize() {
    mAudio = Owner().AddComponent<engine::SoundSource>();
    return true;
}

void AudioService::IsMute(bool isMute) {
    if (engine::SoundSource* music = mAudio.Get()) music->SetMute(isMute);
}

float AudioService::Volume() const {
    const engine::SoundSource* music = mAudio.Get();
    return music ? music->Volume() : 0;
}

void AudioService::Volume(float volume) {
    if (engine::SoundSource* music = mAudio.Get()) music->SetVolume(volume);
}

void AudioService::PlayMusic_BG(const std::string& name, float volume, bool isLoop) {
    engine::SoundSource* music = mAudio.Get();
    auto clip = ResourcesService::GetInstance()->LoadAudioClip(name);
    if (!music || !clip) return;
    music->SetClip(clip);
    SetLoop(isLoop);
    music->Play();
    music->SetVolume(volume);
}

void AudioService::PlayMusic_Clip(const std::string& name, float volume) {
    // Tested before the load, so nothing is fetched while effects are off. Sound is an instance
    // field and this method is static, hence GetInstance.
    if (!GetInstance()->Sound) return;
    auto clip = ResourcesService::GetInstance()->LoadAudioClip(name);
    if (clip) engine::Audio::PlayClipAtPoint(clip, kListenerPosition, volume);
}

void AudioService::SetLoop(bool loop) {
    if (engine::SoundSource* music = mAudio.Get()) music->SetLoop(loop);
}

void AudioService::StopMusic() {
    if (engine::SoundSource* music = mAudio.Get()) {
        music->Stop();
        // Without a clip the source has nothing to play until a new one is set.
        music->SetClip(nullptr);
    }
}
