#pragma once

#include "engine/core/Component.h"

// Keeps its object level whatever its parent turns to: the number of a rolling chip stays
// readable.
class KeepUpright : public engine::Component {
    friend struct KeepUprightFields;

public:
    // After the frame's physics steps, which turn the chips.
    void OnFrame() override;
};
