/*
 * Derives low-pass or high-pass coefficients once, when a filter is made, then applies them sample
 * by sample using the last two inputs and outputs. Because of that history, samples must arrive in
 * order and each channel needs its own instance.
 */
#include "Biquad.h"

#include <cmath>
#include <numbers>

#include "Sound.h"

namespace audiogen {
namespace {

struct Shape {
    double cosW;
    double alpha;
};

Shape shapeFor(double hz, double q) {
    double w = 2.0 * std::numbers::pi * hz / kSampleRate;
    return {std::cos(w), std::sin(w) / (2.0 * q)};
}

}  // namespace

Biquad::Biquad(double b0, double b1, double b2, double a1, double a2)
    : b0_(b0), b1_(b1), b2_(b2), a1_(a1), a2_(a2) {}

Biquad Biquad::lowPass(double hz, double q) {
    Shape s = shapeFor(hz, q);
    double a0 = 1.0 + s.alpha;
    // Every coefficient is divided by a0 here, so process() can leave it out.
    double side = (1.0 - s.cosW) / 2.0 / a0;
    return Biquad(side, 2.0 * side, side, -2.0 * s.cosW / a0, (1.0 - s.alpha) / a0);
}

Biquad Biquad::highPass(double hz, double q) {
    Shape s = shapeFor(hz, q);
    double a0 = 1.0 + s.alpha;
    double side = (1.0 + s.cosW) / 2.0 / a0;
    return Biquad(side, -2.0 * side, side, -2.0 * s.cosW / a0, (1.0 - s.alpha) / a0);
}

float Biquad::process(float x) {
    double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    // The older value moves first; the other way round, both slots would end up holding the new
    // input.
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return static_cast<float>(y);
}

}  // namespace audiogen
