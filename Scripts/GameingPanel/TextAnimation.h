#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Text.h"

// A number that counts from the last number it was asked for to the next one.
class TextAnimation : public engine::Component {
    friend struct TextAnimationFields;

public:
    // Shows the value at once; the next count still starts from oldValue.
    void Init(std::int32_t value);
    // Counts from oldValue to endValue over `time` seconds.
    void PlayAnimation(std::int32_t endValue, float time);
    // The next count starts from `value`.
    void CountFrom(std::int32_t value) { oldValue = value; }

private:
    engine::Ref<engine::Text> _text;

    // Where the next count starts: 0 until it is set, even before the component starts, so
    // that a resumed game counts on from the score it shows.
    std::int32_t oldValue = 0;
    engine::Sequence valueAnimationSequence;
};
