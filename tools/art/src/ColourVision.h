#pragma once

// How a colour looks to the three common colour-vision deficiencies, and how far apart two
// colours look (CIEDE2000 in CIELAB, D65). Plain arithmetic, no image library: the game's
// test run builds it too.
namespace colour_vision {

enum class Vision { Normal, Protanopia, Deuteranopia, Tritanopia };
inline constexpr Vision kVisions[] = {Vision::Normal, Vision::Protanopia, Vision::Deuteranopia,
                                      Vision::Tritanopia};
const char* nameOf(Vision vision);

// Light in linear sRGB, channels 0..1.
struct Linear {
    double r, g, b;
};
struct Lab {
    double L, a, b;
};

// From 8-bit sRGB as the art stores it (0xRRGGBB).
Linear linearOf(unsigned rgb);
// One encoded sRGB channel (0..1) from a linear one, and back.
double encoded(double linear);
double decoded(double encoded);

// The full deficiency (severity 1) after Machado, Oliveira and Fernandes (2009), in linear
// light, clamped to the displayable range.
Linear simulate(Linear colour, Vision vision);

Lab labOf(Linear colour);
// Sharma, Wu and Dalal's formulation, with kL = kC = kH = 1.
double ciede2000(const Lab& first, const Lab& second);

}  // namespace colour_vision
