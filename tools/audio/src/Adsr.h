#pragma once

namespace audiogen {

// Times in seconds. Attack and release use raised-cosine ramps so that notes never
// start or stop with a step; decay falls exponentially towards the sustain level.
struct Adsr {
    double attack;
    double decay;
    double sustain;
    double release;

    double level(double t, double held) const;
    double length(double held) const { return held + release; }
};

}  // namespace audiogen
