#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/Signal.h"

namespace engine {

// Calls its listeners when clicked: pressed and released on it (or on one of its children
// that takes presses) while interactable.
class Button final : public Selectable {
public:
    Signal<> onClick;

    void OnPointerClick(const PointerEvent&) override;
};

}  // namespace engine
