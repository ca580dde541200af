#pragma once

namespace audiogen {

// One channel of a second-order filter (RBJ cookbook coefficients).
class Biquad {
public:
    static Biquad lowPass(double hz, double q = 0.7071);
    static Biquad highPass(double hz, double q = 0.7071);

    float process(float x);

private:
    Biquad(double b0, double b1, double b2, double a1, double a2);

    double b0_, b1_, b2_, a1_, a2_;
    double x1_ = 0.0, x2_ = 0.0, y1_ = 0.0, y2_ = 0.0;
};

}  // namespace audiogen
