#include "engine/loop/FramePacer.h"

#include <chrono>
#include <thread>

#include "engine/loop/FrameLoop.h"
#include "engine/platform/Platform.h"

namespace engine {
namespace {

// A frame this close to its time is not held back: a display that waits for its refresh
// starts frames about on time, and sleeping then could miss the refresh.
constexpr double kSlackSeconds = 0.002;

}  // namespace

FramePacer::Clock FramePacer::SystemClock() {
    return {[] { return Platform::Now(); },
            [](double seconds) {
                std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
            }};
}

FramePacer::FramePacer(Clock clock) : clock_(std::move(clock)), last_(clock_.now()), due_(last_) {}

void FramePacer::SetFrameRate(double framesPerSecond) {
    period_ = framesPerSecond > 0 ? 1 / framesPerSecond : 0;
}

void FramePacer::RunFrame() {
    double now = clock_.now();
    if (due_ - now > kSlackSeconds) {
        clock_.sleep(due_ - now);
        now = clock_.now();
    }
    const double seconds = now - last_;
    last_ = now;
    due_ = now + period_;
    FrameLoop::RunFrame(seconds * speed_);
}

}  // namespace engine
