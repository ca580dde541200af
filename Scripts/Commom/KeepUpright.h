#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

// Keeps its object level whatever its parent turns to: the number of a rolling chip stays
// readable.
class KeepUpright : public engine::Component {
    friend struct KeepUprightFields;

public:
    // After the frame's physics steps, which turn the chips.
    void OnFrame() override;

private:
    // The parent, and its world version, when the turn was last set.
    const engine::Transform* parent_ = nullptr;
    std::uint64_t parentVersion_ = ~std::uint64_t{0};
};
