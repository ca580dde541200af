/*
 * Turns 8-bit sRGB colours into linear light, alters them to what a colour-deficient eye would
 * see, and measures how far apart two of them look. The usual path is linearOf, then simulate,
 * then labOf, and ciede2000 on two Lab results. The order matters because the matrices and the Lab
 * conversion expect linear light, not encoded channels. The functions keep no state between calls.
 */
#include "ColourVision.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace colour_vision {
namespace {

using Matrix = double[3][3];

// Machado et al.'s matrices for severity 1.
constexpr Matrix kProtanopia = {{0.152286, 1.052583, -0.204868},
                                {0.114503, 0.786281, 0.099216},
                                {-0.003882, -0.048116, 1.051998}};
constexpr Matrix kDeuteranopia = {{0.367322, 0.860646, -0.227968},
                                  {0.280085, 0.672501, 0.047413},
                                  {-0.011820, 0.042940, 0.968881}};
constexpr Matrix kTritanopia = {{1.255528, -0.076749, -0.178779},
                                {-0.078411, 0.930809, 0.147602},
                                {0.004733, 0.691367, 0.303900}};

// Each matrix row weighs the three inputs for one output channel. The rows add up to 1 within
// rounding, so white and greys come through unchanged.
Linear times(const Matrix& m, Linear c) {
    return {m[0][0] * c.r + m[0][1] * c.g + m[0][2] * c.b,
            m[1][0] * c.r + m[1][1] * c.g + m[1][2] * c.b,
            m[2][0] * c.r + m[2][1] * c.g + m[2][2] * c.b};
}

double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

double degrees(double radians) {
    return radians * 180 / std::numbers::pi;
}

// Hue angle in degrees, 0 to 360; 0 for a grey.
double hueOf(double a, double b) {
    // Either zero may carry a minus sign, and atan2 would then answer 180 degrees rather than 0.
    if (a == 0 && b == 0) return 0;
    const double h = degrees(std::atan2(b, a));
    // atan2 answers in -180 to 180, so -90 becomes 270.
    return h < 0 ? h + 360 : h;
}

// Climbs from 0 for a grey towards 1 for strong chroma, and is about 0.71 at chroma 25.
double pow7Ratio(double c) {
    const double c7 = std::pow(c, 7);
    return std::sqrt(c7 / (c7 + std::pow(25.0, 7)));
}

}  // namespace

const char* nameOf(Vision vision) {
    switch (vision) {
        case Vision::Normal:
            return "normal vision";
        case Vision::Protanopia:
            return "protanopia";
        case Vision::Deuteranopia:
            return "deuteranopia";
        case Vision::Tritanopia:
            return "tritanopia";
    }
    return "?";
}

double decoded(double v) {
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double encoded(double v) {
    return v <= 0.0031308 ? v * 12.92 : 1.055 * std::pow(v, 1 / 2.4) - 0.055;
}

Linear linearOf(unsigned rgb) {
    // Red sits in the highest of the three bytes; bits above the low 24 are ignored.
    const auto channel = [rgb](int shift) { return decoded(double((rgb >> shift) & 0xFF) / 255); };
    return {channel(16), channel(8), channel(0)};
}

Linear simulate(Linear colour, Vision vision) {
    Linear seen = colour;
    if (vision == Vision::Protanopia) seen = times(kProtanopia, colour);
    if (vision == Vision::Deuteranopia) seen = times(kDeuteranopia, colour);
    if (vision == Vision::Tritanopia) seen = times(kTritanopia, colour);
    const auto clamp = [](double v) { return std::clamp(v, 0.0, 1.0); };
    // The matrices have negative weights and sums above 1: pure red under tritanopia gives r 1.26
    // and g -0.08, which become 1 and 0.
    return {clamp(seen.r), clamp(seen.g), clamp(seen.b)};
}

Lab labOf(Linear c) {
    // Dividing by the D65 white point brings white to x = y = z = 1, hence L 100 with a and b near
    // 0.
    const double x = (0.4124564 * c.r + 0.3575761 * c.g + 0.1804375 * c.b) / 0.95047;
    const double y = 0.2126729 * c.r + 0.7151522 * c.g + 0.0721750 * c.b;
    const double z = (0.0193339 * c.r + 0.1191920 * c.g + 0.9503041 * c.b) / 1.08883;
    constexpr double kEdge = 6.0 / 29;
    const auto f = [](double t) {
        // The straight line replaces the cube root near black, where the root is too steep. Both
        // give 6/29 at the edge, and t = 0 gives 4/29, so black lands on L 0.
        return t > kEdge * kEdge * kEdge ? std::cbrt(t) : t / (3 * kEdge * kEdge) + 4.0 / 29;
    };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double ciede2000(const Lab& first, const Lab& second) {
    const double meanChroma = (std::hypot(first.a, first.b) + std::hypot(second.a, second.b)) / 2;
    // Stretches the a axis by up to half for near-greys and hardly at all for vivid colours.
    const double g = 0.5 * (1 - pow7Ratio(meanChroma));
    const double a1 = (1 + g) * first.a, a2 = (1 + g) * second.a;
    const double c1 = std::hypot(a1, first.b), c2 = std::hypot(a2, second.b);
    const double h1 = hueOf(a1, first.b), h2 = hueOf(a2, second.b);
    const bool grey = c1 * c2 == 0;

    double dh = grey ? 0 : h2 - h1;
    // Take the short way round the hue circle: from 350 to 10 the raw difference is -340, which
    // becomes 20.
    if (dh > 180) dh -= 360;
    if (dh < -180) dh += 360;
    const double dL = second.L - first.L;
    const double dC = c2 - c1;
    const double dH = 2 * std::sqrt(c1 * c2) * std::sin(radians(dh / 2));

    const double meanL = (first.L + second.L) / 2;
    const double meanC = (c1 + c2) / 2;
    // Hues 350 and 10 average to 0, not 180; 300 and 20 average to 340. If one colour is grey its
    // hue is 0, so the plain sum is already the other one's hue.
    double meanH = h1 + h2;
    if (!grey)
        meanH = std::abs(h1 - h2) <= 180 ? meanH / 2
                : meanH < 360            ? (meanH + 360) / 2
                                         : (meanH - 360) / 2;
    const double t = 1 - 0.17 * std::cos(radians(meanH - 30)) +
                     0.24 * std::cos(radians(2 * meanH)) + 0.32 * std::cos(radians(3 * meanH + 6)) -
                     0.20 * std::cos(radians(4 * meanH - 63));
    const double sL =
        1 + 0.015 * (meanL - 50) * (meanL - 50) / std::sqrt(20 + (meanL - 50) * (meanL - 50));
    const double sC = 1 + 0.045 * meanC;
    const double sH = 1 + 0.015 * meanC * t;
    // Ties chroma and hue differences together for blues: strongest at hue 275 and nearly gone 50
    // degrees away.
    const double rotation =
        -std::sin(radians(60 * std::exp(-std::pow((meanH - 275) / 25, 2)))) * 2 * pow7Ratio(meanC);
    const double l = dL / sL, c = dC / sC, h = dH / sH;
    return std::sqrt(l * l + c * c + h * h + rotation * c * h);
}

}  // namespace colour_vision
