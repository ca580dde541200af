/*
 * Sets properties of images, texts, buttons, toggles and outlines and hands the same widget back,
 * so calls can be chained. Most setters pass straight to the widget and keep nothing here. Button
 * listeners are the exception: AddListener records the callback and the id the button gave it in
 * one table for all buttons, and RemoveListener searches that table to turn an equal callback back
 * into an id. Only listeners added through AddListener can therefore be removed through
 * RemoveListener.
 */
#include "Valtrane/Framework/Extensions/ExtWidget.h"

#include <algorithm>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiImage.h"

namespace {

// Shared by the image and text forms of ColorA0; the red, green and blue parts are overwritten
// along with the opacity.
constexpr engine::Color kClearWhite{1, 1, 1, 0};

// Which click listener of which button came from which callback: the button's event keeps
// only plain functions, which cannot be compared.
struct ClickBinding {
    // Tested before use, since the table does not keep track of a button's end in any other way.
    engine::Ref<engine::Button> button;
    CallBack<> click;
    engine::Signal<>::ListenerId id;
};

// Bindings of buttons that are gone are dropped on the way.
std::vector<ClickBinding>& LiveBindings() {
    // One table serves the whole process. Nothing locks it, so adding and removing listeners must
    // not run on several threads at once.
    static std::vector<ClickBinding> bindings;
    std::erase_if(bindings, [](const ClickBinding& binding) { return !binding.button; });
    return bindings;
}

// Takes added by value because the subtraction changes it, and the recorded callback must stay
// whole. Equal counts are checked first: an added callback with no targets would be empty after
// subtracting anything, and one with fewer targets must not pass for a larger one. Two callbacks
// without targets count as the same.
bool SameTargets(CallBack<> added, const CallBack<>& click) {
    return added.TargetCount() == click.TargetCount() && (added -= click).Empty();
}

engine::Text& Styled(engine::Text& text, engine::FontStyle style) {
    text.SetFontStyle(style);
    return text;
}

engine::Text& Aligned(engine::Text& text, engine::TextAnchor alignment) {
    text.SetAlignment(alignment);
    return text;
}

engine::UiImage& Typed(engine::UiImage& image, engine::ImageType type) {
    image.SetType(type);
    return image;
}

}  // namespace

engine::UiImage& ExtWidget::SetNativeSize(engine::UiImage& image) {
    image.SetNativeSize();
    return image;
}

engine::UiImage& ExtWidget::SetSprite(engine::UiImage& image,
                                      std::shared_ptr<engine::Sprite> sprite) {
    image.SetSprite(std::move(sprite));
    return image;
}

engine::UiImage& ExtWidget::FillAmount(engine::UiImage& image, float amount) {
    // The type is switched before the amount is set, and the image stays Filled afterwards.
    if (image.Type() != engine::ImageType::Filled) TypeFilled(image);
    image.SetFillAmount(amount);
    return image;
}

engine::UiImage& ExtWidget::Color(engine::UiImage& image, engine::Color color) {
    image.SetColor(color);
    return image;
}

engine::UiImage& ExtWidget::ColorA0(engine::UiImage& image) {
    return Color(image, kClearWhite);
}

engine::UiImage& ExtWidget::ImageAlpha(engine::UiImage& image, float alpha) {
    // An alpha of 0.5 sets {1, 1, 1, 0.5}, whatever tint was there before.
    return Color(image, {1, 1, 1, alpha});
}

engine::UiImage& ExtWidget::TypeSliced(engine::UiImage& image) {
    return Typed(image, engine::ImageType::Sliced);
}

engine::UiImage& ExtWidget::TypeFilled(engine::UiImage& image) {
    return Typed(image, engine::ImageType::Filled);
}

engine::Text& ExtWidget::Color(engine::Text& text, engine::Color color) {
    text.SetColor(color);
    return text;
}

engine::Text& ExtWidget::ColorA0(engine::Text& text) {
    return Color(text, kClearWhite);
}

engine::Text& ExtWidget::FontSize(engine::Text& text, std::int32_t size) {
    text.SetFontSize(size);
    return text;
}

engine::Text& ExtWidget::Text(engine::Text& text, std::string info) {
    text.SetText(std::move(info));
    return text;
}

engine::Text& ExtWidget::Text(engine::Text& text, std::int32_t info) {
    return Text(text, std::to_string(info));
}

std::string ExtWidget::ToGetText(const engine::Text& text) {
    return text.GetText();
}

bool ExtWidget::ToJudgeEqualText(const engine::Text& text, std::string_view value) {
    return text.GetText() == value;
}

bool ExtWidget::ToJudgeEqualText(const engine::Text& text, std::int32_t value) {
    // Compares with the same std::to_string form that Text writes, so a number set through
    // Text(text, 7) matches 7.
    return ToJudgeEqualText(text, std::to_string(value));
}

engine::Text& ExtWidget::TextLine(engine::Text& text, const std::vector<std::string>& info) {
    std::string lines;
    // {"a", "b"} becomes "a\nb\n", with a break after the last piece as well. An empty list sets
    // an empty text and so clears what was shown.
    for (const std::string& piece : info) lines += piece + '\n';
    return Text(text, std::move(lines));
}

engine::Text& ExtWidget::BestFit(engine::Text& text, std::int32_t maxValue, std::int32_t minValue) {
    text.SetBestFit(true);
    text.SetMinSize(minValue);
    // With a maxValue of 0 the font size is read once, at this call, so set FontSize before
    // BestFit in a chain when the new size should be the upper limit.
    text.SetMaxSize(maxValue == 0 ? text.FontSize() : maxValue);
    return text;
}

engine::Text& ExtWidget::LineSpacing(engine::Text& text, float space) {
    text.SetLineSpacing(space);
    return text;
}

engine::Text& ExtWidget::Bold(engine::Text& text) {
    return Styled(text, engine::FontStyle::Bold);
}

engine::Text& ExtWidget::Italic(engine::Text& text) {
    return Styled(text, engine::FontStyle::Italic);
}

engine::Text& ExtWidget::BoldAndItalic(engine::Text& text) {
    // A combined style is needed because each call sets a single style value; Bold followed by
    // Italic asks for Italic last, not for both.
    return Styled(text, engine::FontStyle::BoldAndItalic);
}

engine::Text& ExtWidget::MiddleLeft(engine::Text& text) {
    return Aligned(text, engine::TextAnchor::MiddleLeft);
}

engine::Text& ExtWidget::MiddleCenter(engine::Text& text) {
    return Aligned(text, engine::TextAnchor::MiddleCenter);
}

engine::Text& ExtWidget::MiddleRight(engine::Text& text) {
    return Aligned(text, engine::TextAnchor::MiddleRight);
}

engine::Button& ExtWidget::AddListener(engine::Button& button, CallBack<> click) {
    // The listener holds its own copy of click, so it does not depend on the caller's object. The
    // copy must be made before click is moved into the table on the next line.
    const auto id = button.onClick.AddListener([click] { click(); });
    LiveBindings().push_back({&button, std::move(click), id});
    return button;
}

// Removes one binding per call: a callback added twice needs two calls. When nothing matches, the
// button is returned unchanged.
engine::Button& ExtWidget::RemoveListener(engine::Button& button, const CallBack<>& click) {
    std::vector<ClickBinding>& bindings = LiveBindings();
    // The last one added goes first, as with a multicast callback.
    const auto found = std::find_if(bindings.rbegin(), bindings.rend(), [&](const auto& binding) {
        return binding.button == &button && SameTargets(binding.click, click);
    });
    if (found == bindings.rend()) return button;
    // The id is read from the binding, so this has to come before the erase.
    button.onClick.RemoveListener(found->id);
    // A reverse iterator's base() is the element after the one it refers to, so it is advanced
    // once first. With three bindings and a match on the last, this gives index 2, the match
    // itself.
    bindings.erase(std::next(found).base());
    return button;
}

engine::Button& ExtWidget::On(engine::Button& button) {
    button.SetInteractable(true);
    return button;
}

engine::Button& ExtWidget::Off(engine::Button& button) {
    // Changes only whether the button can be used; its listeners and their bindings stay for a
    // later On.
    button.SetInteractable(false);
    return button;
}

engine::Toggle& ExtWidget::ON(engine::Toggle& toggle) {
    toggle.SetIsOn(true);
    return toggle;
}

engine::Toggle& ExtWidget::OFF(engine::Toggle& toggle) {
    toggle.SetIsOn(false);
    return toggle;
}

engine::Toggle& ExtWidget::InteractableOn(engine::Toggle& toggle) {
    toggle.SetInteractable(true);
    return toggle;
}

engine::Toggle& ExtWidget::InteractableOff(engine::Toggle& toggle) {
    // Leaves the on or off state to ON and OFF; only the ability to interact is changed here.
    toggle.SetInteractable(false);
    return toggle;
}

engine::Toggle& ExtWidget::Interactableff(engine::Toggle& toggle, engine::Signal<bool> action) {
    toggle.onValueChanged = std::move(action);
    return toggle;
}

engine::Outline& ExtWidget::Distance(engine::Outline& outline, float x, float y) {
    // Called without x and y, the header's defaults make this {1, 1}.
    outline.SetEffectDistance({x, y});
    return outline;
}

engine::Outline& ExtWidget::Color(engine::Outline& outline, engine::Color color) {
    outline.SetEffectColor(color);
    return outline;
}
