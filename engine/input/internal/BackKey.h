#pragma once

namespace engine {

// The "back" request of a frame: Escape on a desktop, the system back key on a phone, or a
// script's back step. Internal to the input module.
class BackKey {
public:
    void Press() { pending_ = true; }
    // The presses since the last frame make this frame's request.
    void BeginFrame() {
        pressed_ = pending_;
        pending_ = false;
    }
    bool Pressed() const { return pressed_; }

private:
    bool pending_ = false;
    bool pressed_ = false;
};

}  // namespace engine
