/*
 * Answers with the left edge, x being measured from the container's centre.
 */
#include "tools/simulate/WallDropBot.h"

float WallDropBot::ChooseX(const BoardChip&, const std::vector<BoardChip>&, float halfWidth) {
    return -halfWidth;
}
