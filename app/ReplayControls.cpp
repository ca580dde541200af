/*
 * Turns the frame's key presses into the pause, speed and escape state that the viewer's loop acts
 * on.
 */
#include "app/ReplayControls.h"

#include <string>
#include <utility>

#include "engine/input/Input.h"
#include "engine/loop/FrameLoop.h"

void ReplayControls::Steer() {
    if (engine::Input::KeyPressed(engine::Key::Escape)) escaped_ = true;
    if (engine::Input::KeyPressed(engine::Key::Space)) paused_ = !paused_;
    // With two speed keys in one frame the later entry wins: 1 and 4 together give 4.
    for (const auto& [key, speed] : {std::pair{engine::Key::One, 1}, std::pair{engine::Key::Two, 2},
                                     std::pair{engine::Key::Four, 4}})
        if (engine::Input::KeyPressed(key)) speed_ = speed;
    engine::FrameLoop::PauseTicks(paused_);
    if (engine::Text* label = label_.Get())
        label->SetText(paused_ ? "REPLAY PAUSED" : "REPLAY x" + std::to_string(speed_));
}

void ReplayControls::Release() {
    engine::FrameLoop::PauseTicks(false);
}
