#pragma once

#include <cstddef>
#include <vector>

namespace audiogen {

// Echoes bounce left, right, left... each repeat a little darker than the last.
class PingPongDelay {
public:
    PingPongDelay(std::size_t delayFrames, float feedback, float damping);

    // Replaces the dry signal with the echoes only.
    void process(float& left, float& right);

private:
    std::vector<float> left_;
    std::vector<float> right_;
    std::size_t index_ = 0;
    float feedback_;
    float damping_;
    float darkened_ = 0.0f;
};

}  // namespace audiogen
