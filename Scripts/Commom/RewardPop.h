#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// The reward of a merge as "+N" over the merge point: it rises and fades, then the effect
// gives its object back to its pool, or removes it without one.
class RewardPop : public engine::Component {
    friend struct RewardPopFields;

public:
    void Show(std::int32_t reward);
    void OnEnable() override;
    void OnFrame() override;

    engine::Ref<engine::Text> _text;

private:
    // Layout units risen over the whole lifetime.
    float rise = 90;
    // Seconds until the effect is gone; it fades over the second half.
    float lifetime = 0.9f;
    float age_ = 0;
    float startY_ = 0;
    // A copy from the pool is in the frame's list at once; it waits for the next frame, as a
    // new copy does.
    std::uint64_t enabledFrame_ = 0;
};
