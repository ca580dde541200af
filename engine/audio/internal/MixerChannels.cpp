#include "engine/audio/internal/MixerChannels.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/audio/SoundClip.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

// Whether each channel's sound is still going; set on the main thread before a play starts,
// cleared by the mixer's end report on the audio thread. Process-wide, like the mixer whose
// reports may come while no engine runs.
std::array<std::atomic<bool>, AudioDevice::MixingChannels> sounding{};
// Set with every end report, so that a frame in which nothing ended looks at no channel.
std::atomic<bool> someEnded{false};

int MixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

MixerChannels::~MixerChannels() {
    StopAll();
}

std::uint64_t MixerChannels::Start(std::shared_ptr<SoundClip> clip, Use use, bool loop,
                                   float volume) {
    if (!clip) return 0;
    if (use == Use::OneShot) ++oneShotsStarted_;
    if (!AudioDevice::IsOpen()) return 0;
    ReleaseEnded();
    const int channel = ChooseChannel();
    if (channel < 0) {
        Log::Warning("every sound channel is taken; " + clip->Name() + " does not play");
        return 0;
    }
    // Halting reports the old sound's end at once, so no late report can clear the new flag.
    Mix_HaltChannel(channel);
    Mix_Volume(channel, MixVolume(volume));
    sounding[channel] = true;
    if (Mix_PlayChannel(channel, clip->chunk_, loop ? -1 : 0) < 0) {
        sounding[channel] = false;
        Log::Warning("cannot play " + clip->Name() + ": " + Mix_GetError());
        return 0;
    }
    channels_[channel] = {++lastVoice_, use, std::move(clip)};
    return lastVoice_;
}

bool MixerChannels::IsSounding(std::uint64_t voice) const {
    const int channel = FindChannel(voice);
    return channel >= 0 && sounding[channel];
}

void MixerChannels::SetVolume(std::uint64_t voice, float volume) {
    const int channel = FindChannel(voice);
    if (channel >= 0) Mix_Volume(channel, MixVolume(volume));
}

void MixerChannels::Stop(std::uint64_t voice) {
    const int channel = FindChannel(voice);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    channels_[channel] = {};
}

void MixerChannels::StopAll() {
    if (AudioDevice::IsOpen()) Mix_HaltChannel(-1);
    channels_.fill({});
}

std::vector<std::string> MixerChannels::SoundingOneShots() const {
    std::vector<std::string> names;
    for (int channel = 0; channel < AudioDevice::MixingChannels; ++channel)
        if (IsBusy(channel) && channels_[channel].use == Use::OneShot)
            names.push_back(channels_[channel].clip->Name());
    return names;
}

std::size_t MixerChannels::SoundingCount() const {
    std::size_t count = 0;
    for (int channel = 0; channel < AudioDevice::MixingChannels; ++channel)
        if (IsBusy(channel)) ++count;
    return count;
}

void MixerChannels::OnChannelFinished(int channel) {
    // Audio thread: no mixer calls and no locks here.
    if (channel < 0 || channel >= AudioDevice::MixingChannels) return;
    sounding[channel] = false;
    someEnded.store(true, std::memory_order_release);
}

void MixerChannels::AfterFrame() {
    ReleaseEnded();
}

int MixerChannels::FindChannel(std::uint64_t voice) const {
    if (voice == 0) return -1;
    for (int channel = 0; channel < AudioDevice::MixingChannels; ++channel)
        if (channels_[channel].voice == voice) return channel;
    return -1;
}

// A free channel, else the oldest one-shot's; sources are never cut short.
int MixerChannels::ChooseChannel() const {
    int oldestOneShot = -1;
    for (int channel = 0; channel < AudioDevice::MixingChannels; ++channel) {
        const Channel& held = channels_[channel];
        if (!IsBusy(channel)) return channel;
        if (held.use == Use::OneShot &&
            (oldestOneShot < 0 || held.voice < channels_[oldestOneShot].voice))
            oldestOneShot = channel;
    }
    return oldestOneShot;
}

bool MixerChannels::IsBusy(int channel) const {
    return channels_[channel].voice != 0 && sounding[channel];
}

// Lets go of the clips whose sounds have ended, so an unused clip can be unloaded.
void MixerChannels::ReleaseEnded() {
    if (!someEnded.exchange(false, std::memory_order_acquire)) return;
    for (int channel = 0; channel < AudioDevice::MixingChannels; ++channel)
        if (channels_[channel].voice != 0 && !sounding[channel]) channels_[channel] = {};
}

}  // namespace engine
