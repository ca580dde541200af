#pragma once

#include "engine/core/Component.h"

// The rule, told once: the first game on a store shows how to merge over the container until
// its first merge, which is saved in the store.
class MergeHint : public engine::Component {
public:
    // Shown unless a merge has been made on this store.
    void Init();
    void Merged();
};
