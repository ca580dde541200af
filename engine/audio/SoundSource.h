#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"

namespace engine {

class SoundClip;

// Plays one clip at a time on a mixer channel of its own, such as the background music.
// The sound stops when the component is disabled or destroyed, or its object deactivated.
class SoundSource : public Component {
public:
    const std::shared_ptr<SoundClip>& Clip() const { return clip_; }
    // Another clip stops the sound of the old one.
    void SetClip(std::shared_ptr<SoundClip> clip);
    // Taken at the next Play.
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    // 0..1; volume and mute apply at once. Mute silences without stopping: the sound goes on.
    float Volume() const { return volume_; }
    void SetVolume(float volume);
    bool Mute() const { return mute_; }
    void SetMute(bool mute);
    // Whether the sound starts by itself when the component starts.
    bool PlayOnStart() const { return playOnStart_; }
    void SetPlayOnStart(bool playOnStart) { playOnStart_ = playOnStart; }

    // From the beginning, also when already playing. Only while active and enabled.
    void Play();
    void Stop();
    // False once a clip that does not loop has ended, and after Stop.
    bool IsPlaying() const;

    void OnStart() override;
    void OnDisable() override;

private:
    friend void RegisterAudioComponents();

    float HeardVolume() const;

    std::shared_ptr<SoundClip> clip_;
    bool loop_ = false;
    float volume_ = 1;
    bool mute_ = false;
    bool playOnStart_ = false;
    std::uint64_t voice_ = 0;  // the mixer voice of the latest Play; 0 for none
};

}  // namespace engine
