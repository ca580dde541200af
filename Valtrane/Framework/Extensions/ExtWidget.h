#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Valtrane/Framework/Event/CallBack.h"
#include "engine/core/Math.h"
#include "engine/ui/Signal.h"

namespace engine {
class Button;
class Outline;
class Sprite;
class Text;
class Toggle;
class UiImage;
}  // namespace engine

// One-line setters over the UI widgets that return the widget for chaining.
class ExtWidget {
public:
    // Image.
    static engine::UiImage& SetNativeSize(engine::UiImage& image);
    static engine::UiImage& SetSprite(engine::UiImage& image,
                                      std::shared_ptr<engine::Sprite> sprite);
    // Makes the image filled first, if it is not.
    static engine::UiImage& FillAmount(engine::UiImage& image, float amount);
    static engine::UiImage& Color(engine::UiImage& image, engine::Color color);
    // White, fully transparent.
    static engine::UiImage& ColorA0(engine::UiImage& image);
    // White with that opacity: the colour the image had is lost.
    static engine::UiImage& ImageAlpha(engine::UiImage& image, float alpha);
    static engine::UiImage& TypeSliced(engine::UiImage& image);
    static engine::UiImage& TypeFilled(engine::UiImage& image);

    // Text.
    static engine::Text& Color(engine::Text& text, engine::Color color);
    static engine::Text& ColorA0(engine::Text& text);
    static engine::Text& FontSize(engine::Text& text, std::int32_t size);
    static engine::Text& Text(engine::Text& text, std::string info);
    static engine::Text& Text(engine::Text& text, std::int32_t info);
    static std::string ToGetText(const engine::Text& text);
    // Exact, byte for byte; a number compares as its plain decimal text ("07" is not 7).
    static bool ToJudgeEqualText(const engine::Text& text, std::string_view value);
    static bool ToJudgeEqualText(const engine::Text& text, std::int32_t value);
    // Each piece followed by a line feed.
    static engine::Text& TextLine(engine::Text& text, const std::vector<std::string>& info);
    // Font sizes from minValue to maxValue fit the text to its rectangle; a maxValue of 0 is
    // the current font size.
    static engine::Text& BestFit(engine::Text& text, std::int32_t maxValue = 0,
                                 std::int32_t minValue = 1);
    static engine::Text& LineSpacing(engine::Text& text, float space);
    static engine::Text& Bold(engine::Text& text);
    static engine::Text& Italic(engine::Text& text);
    static engine::Text& BoldAndItalic(engine::Text& text);
    static engine::Text& MiddleLeft(engine::Text& text);
    static engine::Text& MiddleCenter(engine::Text& text);
    static engine::Text& MiddleRight(engine::Text& text);

    // Button. A listener is told apart by its callback's targets (receiver and method), so
    // RemoveListener takes the callback that was added, or one made the same way.
    static engine::Button& AddListener(engine::Button& button, CallBack<> click);
    static engine::Button& RemoveListener(engine::Button& button, const CallBack<>& click);
    static engine::Button& On(engine::Button& button);
    static engine::Button& Off(engine::Button& button);

    // Toggle. ON and OFF raise the value-changed event when the state changes.
    static engine::Toggle& ON(engine::Toggle& toggle);
    static engine::Toggle& OFF(engine::Toggle& toggle);
    static engine::Toggle& InteractableOn(engine::Toggle& toggle);
    static engine::Toggle& InteractableOff(engine::Toggle& toggle);
    // Replaces the whole value-changed event: listeners added before are dropped. Not from
    // inside one of the toggle's own listeners.
    static engine::Toggle& Interactableff(engine::Toggle& toggle, engine::Signal<bool> action);

    // Outline.
    static engine::Outline& Distance(engine::Outline& outline, float x = 1, float y = 1);
    static engine::Outline& Color(engine::Outline& outline, engine::Color color);
};
