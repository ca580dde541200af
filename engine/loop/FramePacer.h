#pragma once

#include <functional>

namespace engine {

// Runs the frames of a window in real time: each frame counts the clock's time since the last
// one began (a stall counts at most Time::MaxDeltaTime), while the physics keeps its fixed
// steps, so the game runs at the same pace at any frame rate. With a frame rate set, a frame
// that comes early waits for its time, so that a display that does not wait for its refresh
// is not sent frames nobody sees; a display that does wait starts frames on time, and then
// nothing is waited for. The desktop's loop and a browser's animation frames both run it.
class FramePacer {
public:
    // Seconds from some start, and a way to let seconds pass.
    struct Clock {
        std::function<double()> now;
        std::function<void(double)> sleep;
    };
    // The platform's clock, sleeping the thread.
    static Clock SystemClock();

    explicit FramePacer(Clock clock = SystemClock());

    // Frames a second to hold to; 0 (the start) runs frames as they are asked for.
    void SetFrameRate(double framesPerSecond);
    // Waits until the frame is due, then runs it.
    void RunFrame();
    // Each frame counts its time this many times over (a replay watched fast); 1 at the start.
    void SetSpeed(double speed) { speed_ = speed; }

private:
    double speed_ = 1;
    Clock clock_;
    double period_ = 0;
    double last_;
    double due_;
};

}  // namespace engine
