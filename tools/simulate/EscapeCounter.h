#pragma once

#include <cstdint>
#include <unordered_set>
#include <vector>

#include "Scripts/GameingPanel/GameingPanel.h"

// Counts the chips that leave the play panel's container. The rule follows the panel's
// template: a chip has left once its centre is past the inner face of a wall (LeftWall's
// right edge, RightWall's left edge) or below the top of the Floor. The container is open
// above the walls, so a chip high over it has not left. Each chip counts once a game, however
// often it goes out. World layout units throughout.
class EscapeCounter {
public:
    // The container's inner faces, from the template's walls.
    struct Walls {
        float left = 0;   // inner face of the left wall
        float right = 0;  // inner face of the right wall
        float floor = 0;  // top of the floor
    };

    // Nothing counts in a panel that lacks a wall or the floor.
    explicit EscapeCounter(const GameingPanel& play);
    explicit EscapeCounter(Walls walls) : walls_(walls), walled_(true) {}

    static bool Outside(const Walls& walls, engine::Vec3 centre);
    // Looks at every chip in the container (after a frame).
    void Look(const GameingPanel& play);
    std::int32_t Escaped() const { return static_cast<std::int32_t>(escaped_.size()); }

private:
    Walls walls_;
    bool walled_ = false;
    std::vector<const GameObjectItem*> chips_;  // kept from look to look
    std::unordered_set<const GameObjectItem*> escaped_;
};
