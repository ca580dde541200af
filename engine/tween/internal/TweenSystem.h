#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/EnginePart.h"
#include "engine/loop/FrameLoop.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/internal/SequenceRecord.h"
#include "engine/tween/internal/SlotPool.h"
#include "engine/tween/internal/TweenRecord.h"

namespace engine {

// Owns and plays every tween and sequence, in the order they were made, once per frame after
// the step routines. Records live in reusable slots, so a frame of running tweens allocates
// nothing. Internal to the tween module.
class TweenSystem final : public FrameSystem, public RunningPart<TweenSystem> {
public:
    static constexpr const char* PartName = "the tween system";
    static TweenSystem& Get() { return Current(); }

    TweenHandle Start(TweenRecord record);
    TweenRecord* Find(const TweenHandle& handle);
    void Kill(const TweenHandle& handle);

    Sequence NewSequence();
    SequenceRecord* Find(const Sequence& handle);
    void Kill(const Sequence& handle);
    void Append(const Sequence& sequence, TweenHandle tween);

    void AfterFrame() override;

private:
    struct Player {
        bool isSequence;
        std::uint32_t slot;
    };

    friend class Engine;
    TweenSystem() = default;
    void PlayTween(std::uint32_t slot);
    void PlaySequence(std::uint32_t slot);
    // Plays steps until one is still running; true once every step is done.
    bool PlaySteps(std::uint32_t slot, double seconds);
    void KillSequence(std::uint32_t slot);
    bool IsPlaying(const Player& player);

    SlotPool<TweenRecord> tweens_;
    SlotPool<SequenceRecord> sequences_;
    // Tweens and sequences in the order they were made; the later one writes last.
    std::vector<Player> players_;
};

}  // namespace engine
