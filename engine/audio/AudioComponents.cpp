/*
 * Lists SoundSource's settings by name for the component registry; voice_ is left out, since it
 * identifies one sound being played, not a setting. The private members are reachable because this
 * function is a friend.
 */
#include "engine/audio/AudioComponents.h"

#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/ComponentType.h"

namespace engine {

void RegisterAudioComponents() {
    ComponentRegistry::RegisterOnce([] {
        ComponentRegistry::Register<SoundSource>("SoundSource")
            .Field("clip", &SoundSource::clip_)
            .Field("loop", &SoundSource::loop_)
            .Field("volume", &SoundSource::volume_)
            .Field("mute", &SoundSource::mute_)
            .Field("playOnStart", &SoundSource::playOnStart_);
    });
}

}  // namespace engine
