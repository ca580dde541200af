#pragma once

#include "tools/simulate/DropBot.h"

// Drops every chip against the left wall (the game keeps it just inside), so that each new
// chip is held beside the last ones while they are still near the top.
class WallDropBot : public DropBot {
public:
    float ChooseX(const BoardChip& held, const std::vector<BoardChip>& resting,
                  float halfWidth) override;
};
