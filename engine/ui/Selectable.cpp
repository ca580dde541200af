/*
 * Darkens the target graphic on a press and clears the tint on release, on disabling and when
 * interaction is turned off.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

constexpr Color kPressedTint{0.85f, 0.85f, 0.85f, 1};
constexpr Color kNoTint{1, 1, 1, 1};

}  // namespace

void Selectable::SetInteractable(bool interactable) {
    interactable_ = interactable;
    if (!interactable) ShowPressed(false);
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    // Must come before the assignment: afterwards ShowPressed reaches the new target, and the old
    // one would stay dark.
    ShowPressed(false);
    targetGraphic_ = graphic;
}

void Selectable::OnPointerDown(const PointerEvent&) {
    if (Reacts()) ShowPressed(true);
}

void Selectable::OnPointerUp(const PointerEvent&) {
    // Does not ask Reacts(), so a release clears the tint even if the widget stopped reacting
    // during the press.
    ShowPressed(false);
}

bool Selectable::Reacts() const {
    return interactable_ && IsActiveAndEnabled();
}

Graphic* Selectable::Target() const {
    if (targetGraphic_.IsSet()) return targetGraphic_.Get();
    return GetComponent<Graphic>();
}

void Selectable::ShowPressed(bool pressed) {
    if (Graphic* target = Target()) target->SetStateTint(pressed ? kPressedTint : kNoTint);
}

}  // namespace engine
