#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class Graphic;
struct UiFields;

// What buttons and toggles share: whether they react, and a slightly darker target graphic
// while pressed. The target graphic is the one given, or else the object's own graphic.
class Selectable : public PointerHandler {
public:
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    const Ref<Graphic>& TargetGraphic() const { return targetGraphic_; }
    void SetTargetGraphic(Graphic* graphic);

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnDisable() override { ShowPressed(false); }

protected:
    // Interactable, active and enabled.
    bool Reacts() const;

private:
    friend struct UiFields;
    Graphic* Target() const;
    void ShowPressed(bool pressed);

    bool interactable_ = true;
    Ref<Graphic> targetGraphic_;
};

}  // namespace engine
