#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// The keys a watched replay is steered with, read after each pumping of the events: Space
// pauses (the ticks are held), 1, 2 and 4 set the speed, Escape asks to stop watching. The
// badge's label says which.
class ReplayControls {
public:
    explicit ReplayControls(engine::Ref<engine::Text> label) : label_(label) {}

    void Steer();
    // Ticks are let go again: the game after the watching runs.
    void Release();
    // Real time runs this many times over.
    int Speed() const { return speed_; }
    bool Escaped() const { return escaped_; }

private:
    engine::Ref<engine::Text> label_;  // the badge's, if it was shown
    bool paused_ = false;
    int speed_ = 1;
    bool escaped_ = false;
};
