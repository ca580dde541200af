#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

// Keeps its object level whatever its parent turns to: the number of a rolling chip stays
// readable.
class KeepUpright : public engine::Component {
    friend struct KeepUprightFields;

public:
    // After the frame's physics steps, which turn the chips.
    void OnFrame() override;

private:
    // The parent's world version and the local turn as last set.
    std::uint64_t parentVersion_ = ~std::uint64_t{0};
    engine::Quat undoing_{1, 0, 0, 0};
};
