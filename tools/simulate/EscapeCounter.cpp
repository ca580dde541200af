/*
 * Takes the container's inner faces from the panel's template once, at construction, then tests
 * chip centres against them on each Look. Escaped chips go into a set, so repeated sightings add
 * nothing.
 */
#include "tools/simulate/EscapeCounter.h"

namespace {

// The layout rectangle of a part of the panel's template; null without it.
const engine::LayoutRect* Part(const GameingPanel& play, const char* path) {
    const engine::SceneObject* part = play.Owner().FindChild(path);
    return part ? part->Layout() : nullptr;
}

}  // namespace

EscapeCounter::EscapeCounter(const GameingPanel& play) {
    const engine::LayoutRect* left = Part(play, "Box/LeftWall");
    const engine::LayoutRect* right = Part(play, "Box/RightWall");
    const engine::LayoutRect* floor = Part(play, "Box/Floor");
    walled_ = left && right && floor;
    if (!walled_) return;
    const auto at = [](const engine::LayoutRect& rect) { return rect.GetTransform().Position(); };
    // Half the width leads from a wall's centre to its face: a left wall at x = -300, 20 wide,
    // gives -290.
    walls_.left = at(*left).x + left->Width() / 2;
    walls_.right = at(*right).x - right->Width() / 2;
    walls_.floor = at(*floor).y + floor->Height() / 2;
}

bool EscapeCounter::Outside(const Walls& walls, engine::Vec3 centre) {
    // A centre exactly on a face still counts as inside.
    return centre.x < walls.left || centre.x > walls.right || centre.y < walls.floor;
}

void EscapeCounter::Look(const GameingPanel& play) {
    if (!walled_) return;
    play.ContainerChips(chips_);
    for (const GameObjectItem* chip : chips_)
        if (Outside(walls_, chip->GetTransform().Position())) escaped_.insert(chip);
}
