#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiImage.h"

// The dead line's trigger and its warning. The chips time themselves (through the trigger's
// tag) and tell the line, on every physics step they linger on it, how much of their time is
// gone; while any does, the line pulses brighter and faster as the time runs out, each lingering
// chip turns red under its number, and each lingering sounds "warn" once.
class DeadLine : public engine::Component {
    friend struct DeadLineFields;

public:
    static inline const std::string WarningSound = "warn";
    // The share of a lingering chip's time at which its warning sounds.
    static constexpr float WarnAt = 0.2f;

    // `warning` is the lingering chip's red disc over its body, shown while it lingers;
    // `spent` goes from 0 to 1 as its time runs out.
    void Linger(engine::UiImage& warning, float spent);
    void OnFrame() override;

    // Drawn over the line while it warns; hidden otherwise.
    engine::Ref<engine::UiImage> _glow;

private:
    struct Lingering {
        engine::Ref<engine::UiImage> warning;
        float spent;
        double seenAt;  // game time
        bool warned;
    };
    void Show(float spent);

    // The largest share of time spent by a chip lingering now, 0 to 1.
    float time = 0;
    std::vector<Lingering> lingering_;
    float phase_ = 0;
};
