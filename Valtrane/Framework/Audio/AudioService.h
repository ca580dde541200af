#pragma once

#include <string>

#include "Valtrane/Framework/Singleton/MonoSingleton.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/Ref.h"

// The game's sound: one piece of music at a time on a single music source, and effects played
// once each on voices of their own. Clips come through the resource service, loaded once.
class AudioService : public MonoSingleton<AudioService> {
public:
    // Effects play only while this is true.
    bool Sound = true;

    bool Initialize() override;
    void UnInitialize() override { StopMusic(); }

    // Mutes the music only; effects are not affected.
    void IsMute(bool isMute);
    float Volume() const;
    void Volume(float volume);

    // Plays the clip "Audios/" + name as music from its start; without such a clip the music
    // goes on as it was. The mute flag is kept.
    static void PlayMusic_BG(const std::string& name, float volume = 1, bool isLoop = true);
    // Plays the clip once as an effect, independent of the music.
    static void PlayMusic_Clip(const std::string& name, float volume = 1);
    static void SetLoop(bool loop);
    // Stops the music and clears its clip; volume, loop and mute stay.
    static void StopMusic();
    static void DefaultSet() {}

    static engine::SoundSource* MusicSource() { return mAudio.Get(); }

private:
    static inline engine::Ref<engine::SoundSource> mAudio;
};
