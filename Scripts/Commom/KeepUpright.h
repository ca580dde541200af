#pragma once

#include "engine/core/Component.h"

// Keeps its object level whatever its parent turns to: the number of a rolling chip stays
// readable. The placement itself undoes the parent's turn when it is worked out, so a frame
// spends nothing on it.
class KeepUpright : public engine::Component {
    friend struct KeepUprightFields;

public:
    void OnEnable() override;
    void OnDisable() override;
};
