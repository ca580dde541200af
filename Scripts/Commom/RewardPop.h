#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// The reward of a merge as "+N" over the merge point, or of a chain of merges from one drop as
// one label that grows with it ("CHAIN x3 +28"): it rises and fades, then the effect gives its
// object back to its pool, or removes it without one.
class RewardPop : public engine::Component {
    friend struct RewardPopFields;

public:
    void Show(std::int32_t reward);
    // The chain's `links` merges so far, worth `reward` in all, from where the label stands now;
    // kept inside its parent's width.
    void ShowChain(std::int32_t links, std::int32_t reward);
    // How many labels this effect has shown: one that has shown another since is no longer the
    // chain's it was.
    std::uint32_t Shown() const { return shown_; }
    void OnEnable() override;
    void OnFrame() override;

private:
    engine::Ref<engine::Text> _text;

    void Begin(const std::string& label);
    void KeepInsideParent();

    // Layout units risen over the whole lifetime.
    float rise = 90;
    // Seconds until the effect is gone; it fades over the second half.
    float lifetime = 0.9f;
    float age_ = 0;
    float startY_ = 0;
    // A copy from the pool is in the frame's list at once; it waits for the next frame, as a
    // new copy does.
    std::uint64_t enabledFrame_ = 0;
    std::uint32_t shown_ = 0;
};
