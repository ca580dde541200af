#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <string>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "engine/audio/internal/MixerChannels.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

enum class DeviceState { Closed, Open, Failed };

DeviceState state = DeviceState::Closed;  // process-wide, like SDL's audio

// Starts SDL audio on a driver (nullptr: the one SDL_AUDIODRIVER or SDL picks) and the mixer
// on it; on failure SDL's error says why and nothing is left half open.
bool OpenOn(const char* driver) {
    if (driver) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (driver) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!started) return false;
    if (Mix_OpenAudio(AudioDevice::Frequency, AUDIO_S16SYS, AudioDevice::OutputChannels,
                      AudioDevice::ChunkSamples) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(AudioDevice::MixingChannels);
    Mix_ChannelFinished(&MixerChannels::OnChannelFinished);
    return true;
}

}  // namespace

bool AudioDevice::Open() {
    if (state != DeviceState::Closed) return state == DeviceState::Open;
    if (OpenOn(nullptr)) {
        state = DeviceState::Open;
        return true;
    }
    const std::string reason = SDL_GetError();
    if (OpenOn("dummy")) {
        Log::Warning("no sound device (" + reason + "); sound plays silently");
        state = DeviceState::Open;
        return true;
    }
    Log::Warning("no sound device (" + reason + "); sound is off");
    state = DeviceState::Failed;
    return false;
}

bool AudioDevice::IsOpen() {
    return state == DeviceState::Open;
}

void AudioDevice::Close() {
    if (state == DeviceState::Open) {
        if (MixerChannels::IsRunning()) MixerChannels::Shared().StopAll();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
#ifdef __EMSCRIPTEN__
        // SDL's page output checks the object it keeps its device in before each mixing pass;
        // a pass still queued would find the next device's there and mix into this one's freed
        // memory. The next device gets an object of its own.
        EM_ASM({ Module.SDL2 = undefined; });
#endif
    }
    state = DeviceState::Closed;
}

}  // namespace engine
