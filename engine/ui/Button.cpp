/*
 * Passes a click on to the onClick listeners while Reacts() holds.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(const PointerEvent&) {
    if (Reacts()) onClick.Invoke();
}

}  // namespace engine
