#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UiImage.h"

// The dead line's trigger and its warnings. Once the pile's top comes within a chip of the
// line, the line shows itself gently. The chips time themselves (through the trigger's tag)
// and tell the line, on every physics step they linger on it, how much of their time is gone;
// while any does, the dashed line turns solid and pulses brighter and faster as the time runs
// out, each lingering chip turns red under its number inside a pulsing ring, and each
// lingering sounds "warn" once. The solid line and the ring read without colour.
class DeadLine : public engine::Component {
    friend struct DeadLineFields;

public:
    static inline const std::string WarningSound = "warn";

    // `warning` is the lingering chip's red disc over its body, shown while it lingers;
    // `spent` goes from 0 to 1 as its time runs out.
    void Linger(engine::UiImage& warning, float spent);
    // Whether the pile's top is within a chip of the line; told every frame.
    void PileNear(bool near) { pileNear_ = near; }
    void OnFrame() override;

    // The name of the ring under a chip's warning, which pulses while it lingers.
    static inline const std::string RingName = "Ring";

private:
    // Drawn over the line while it warns; hidden otherwise.
    engine::Ref<engine::UiImage> _glow;
    // The line drawn solid over its dashes while a chip lingers; hidden otherwise.
    engine::Ref<engine::SceneObject> _solid;

    struct Lingering {
        engine::Ref<engine::UiImage> warning;
        float spent;
        double seenAt;  // game time
        bool warned;
    };
    void Show(float spent);
    // The gentle glow of a pile near the line, with no chip on it.
    void Breathe(engine::UiImage& glow);
    // Each lingering chip's ring at `scale`.
    void PulseRings(float scale);

    // The largest share of time spent by a chip lingering now, 0 to 1.
    float time = 0;
    std::vector<Lingering> lingering_;
    float phase_ = 0;
    bool pileNear_ = false;
};
