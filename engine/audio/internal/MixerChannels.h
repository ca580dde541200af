#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/core/EnginePart.h"
#include "engine/loop/FrameLoop.h"

namespace engine {

class SoundClip;

// Who plays on which mixer channel. Every sound started gets a voice number of its own; a
// channel belongs to the voice last started on it, so an owner whose sound has ended cannot
// stop or change the next voice there. The mixer reports ends on its audio thread, which only
// clears a per-channel flag. Main thread only otherwise.
class MixerChannels final : public FrameSystem, public RunningPart<MixerChannels> {
public:
    enum class Use { Source, OneShot };
    static constexpr const char* PartName = "the mixer's channels";

    static MixerChannels& Shared() { return Current(); }

    // Plays the clip from its beginning on a free channel; when all are busy, on the oldest
    // one-shot's. The voice number, or 0 when nothing could play.
    std::uint64_t Start(std::shared_ptr<SoundClip> clip, Use use, bool loop, float volume);
    bool IsSounding(std::uint64_t voice) const;
    void SetVolume(std::uint64_t voice, float volume);
    void Stop(std::uint64_t voice);
    void StopAll();

    std::vector<std::string> SoundingOneShots() const;
    std::size_t SoundingCount() const;
    std::size_t OneShotsStarted() const { return oneShotsStarted_; }

    // Called by the mixer when a channel's sound ends or is halted.
    static void OnChannelFinished(int channel);

    void AfterFrame() override;

private:
    friend class Engine;
    MixerChannels() = default;
    // Silences every channel.
    ~MixerChannels() override;

    struct Channel {
        std::uint64_t voice = 0;
        Use use = Use::Source;
        std::shared_ptr<SoundClip> clip;  // kept alive while the mixer reads it
    };

    int FindChannel(std::uint64_t voice) const;
    int ChooseChannel() const;
    bool IsBusy(int channel) const;
    void ReleaseEnded();

    std::array<Channel, AudioDevice::MixingChannels> channels_;
    // Counted across engines, so that a voice kept from one that has gone finds nothing.
    static inline std::uint64_t lastVoice_ = 0;
    std::size_t oneShotsStarted_ = 0;
};

}  // namespace engine
