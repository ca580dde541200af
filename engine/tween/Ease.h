#pragma once

namespace engine {

// Easing curves after Robert Penner. Every curve runs from 0 at the start to 1 at the end;
// the back curves (overshoot 1.70158, about 10 %) and the elastic one leave [0, 1] on the way.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    OutBounce,
    OutElastic,
};

// The curve of a tween that sets none: fast start, gentle landing, as common tween libraries do.
inline constexpr Ease DefaultEase = Ease::OutQuad;

// The eased progress for a linear progress t; t is clamped to [0, 1].
float EaseValue(Ease ease, float t);

}  // namespace engine
