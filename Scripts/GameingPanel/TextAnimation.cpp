/*
 * Shows a whole number and animates it from one value to the next. PlayAnimation runs a float
 * tween whose steps write the text, and oldValue links one count to the next.
 */
#include "Scripts/GameingPanel/TextAnimation.h"

#include <cmath>
#include <string>

#include "engine/core/ComponentType.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"

void TextAnimation::Init(std::int32_t value) {
    if (engine::Text* text = _text.Get()) text->SetText(std::to_string(value));
}

void TextAnimation::PlayAnimation(std::int32_t endValue, float time) {
    engine::Ref<engine::Text> text = _text;
    valueAnimationSequence = engine::Tweens::NewSequence();
    valueAnimationSequence.Append(
        engine::Tweens::Float(
            static_cast<float>(oldValue), static_cast<float>(endValue), time,
            [text](float value) {
                // Rounded down, so a rising count shows its final number only when the tween
                // reaches it: 9.8 still reads 9.
                if (engine::Text* shown = text.Get())
                    shown->SetText(std::to_string(static_cast<long long>(std::floor(value))));
            })
            .LinkTo(Owner()));
    // Set at once, not when the tween ends. A count to 20 asked for while 0 to 10 is still running
    // therefore starts from 10.
    oldValue = endValue;
}

// Registers TextAnimation with its template fields when the registry is first used.
struct TextAnimationFields {
    static void Register() {
        engine::ComponentRegistry::Register<TextAnimation>("TextAnimation")
            .Field("_text", &TextAnimation::_text);
    }
};

namespace {
const engine::ComponentRegistrar<TextAnimation> registrar(&TextAnimationFields::Register);
}
