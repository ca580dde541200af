#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Signal.h"

namespace engine {

class Sprite;
class UiImage;
struct UiFields;

// A switch that a click flips. onValueChanged is raised only when the state changes. When
// given sprites for both states, the target image (or else the object's own image) shows the
// state ("switch_on" / "switch_off").
class Toggle final : public Selectable {
public:
    Signal<bool> onValueChanged;

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on);
    // For showing a stored setting without reacting to it as to a change.
    void SetIsOnWithoutNotify(bool on);

    void SetStateSprites(std::shared_ptr<Sprite> onSprite, std::shared_ptr<Sprite> offSprite);
    void SetTargetImage(UiImage* image);

    void OnCreated() override { ShowState(); }
    void OnPointerClick(const PointerEvent&) override;

private:
    friend struct UiFields;
    void ShowState();

    bool isOn_ = false;
    Ref<UiImage> targetImage_;
    std::shared_ptr<Sprite> onSprite_;
    std::shared_ptr<Sprite> offSprite_;
};

}  // namespace engine
