#pragma once

#include <cstdint>

// Straight (not premultiplied) colour, channels in 0..1.
struct Rgba {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    static Rgba hex(std::uint32_t rgb, float alpha = 1.0f);
    static Rgba white(float alpha = 1.0f) { return {1, 1, 1, alpha}; }

    Rgba withAlpha(float alpha) const { return {r, g, b, alpha}; }
    Rgba mixed(Rgba other, float t) const;
    Rgba lighter(float t) const { return mixed(white(a), t); }
    // Darkening also deepens saturation a little, which reads as shade rather than grime.
    Rgba darker(float t) const;
};
