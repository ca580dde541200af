#pragma once

#include "engine/core/Component.h"

// Marks the play area: a press on it lets the touch aim and drop the chip.
class MouseOver : public engine::Component {
    friend struct MouseOverFields;

public:
    void OnPointerDown(const engine::PointerEvent&) override;
};
