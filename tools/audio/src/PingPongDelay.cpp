/*
 * Crosses two delay lines so that input enters only the left, and the right repeats it one delay
 * later.
 */
#include "PingPongDelay.h"

namespace audiogen {

PingPongDelay::PingPongDelay(std::size_t delayFrames, float feedback, float damping)
    : left_(delayFrames), right_(delayFrames), feedback_(feedback), damping_(damping) {}

void PingPongDelay::process(float& left, float& right) {
    float echoLeft = left_[index_];
    float echoRight = right_[index_];
    darkened_ = echoRight * (1.0f - damping_) + darkened_ * damping_;
    // Both sides are summed to mono here, and the right echo's darkened return starts the next
    // bounce.
    left_[index_] = (left + right) * 0.5f + darkened_ * feedback_;
    right_[index_] = echoLeft;
    index_ = (index_ + 1) % left_.size();
    left = echoLeft;
    right = echoRight;
}

}  // namespace audiogen
