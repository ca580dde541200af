/*
 * Holds an on/off state and keeps the sprite on show in step with it. Changing the state, the
 * sprites or the target image ends in ShowState.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UiImage.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    // Comes before the listeners, so they find the new state and sprite in place.
    SetIsOnWithoutNotify(on);
    onValueChanged.Invoke(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowState();
}

void Toggle::SetStateSprites(std::shared_ptr<Sprite> onSprite, std::shared_ptr<Sprite> offSprite) {
    onSprite_ = std::move(onSprite);
    offSprite_ = std::move(offSprite);
    ShowState();
}

void Toggle::SetTargetImage(UiImage* image) {
    targetImage_ = image;
    ShowState();
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (Reacts()) SetIsOn(!isOn_);
}

void Toggle::ShowState() {
    // Until both sprites are given, the image keeps what it shows.
    if (!onSprite_ || !offSprite_) return;
    UiImage* image = targetImage_.IsSet() ? targetImage_.Get() : GetComponent<UiImage>();
    if (image) image->SetSprite(isOn_ ? onSprite_ : offSprite_);
}

}  // namespace engine
