#pragma once

#include <cstddef>
#include <vector>

namespace audiogen {

// Schroeder/Moorer-style room: parallel damped combs into series allpasses, with the
// right channel's delays spread a little so the tail is wide.
class Reverb {
public:
    Reverb(double roomSize, double damping);

    // Replaces the send signal with the wet signal.
    void process(float& left, float& right);

    struct Line {
        std::vector<float> buffer;
        std::size_t index = 0;
        float damped = 0.0f;
    };
    struct Channel {
        std::vector<Line> combs;
        std::vector<Line> allpasses;
    };

private:
    float run(Channel& channel, float input);

    Channel left_;
    Channel right_;
    float feedback_;
    float damping_;
};

}  // namespace audiogen
