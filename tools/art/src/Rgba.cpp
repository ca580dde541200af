/*
 * Unpacks hex colours and blends or darkens straight colours, channel by channel.
 */
#include "Rgba.h"

#include <algorithm>

Rgba Rgba::hex(std::uint32_t rgb, float alpha) {
    const auto channel = [rgb](int shift) { return float((rgb >> shift) & 0xFF) / 255.0f; };
    return {channel(16), channel(8), channel(0), alpha};
}

Rgba Rgba::mixed(Rgba other, float t) const {
    const auto lerp = [t](float from, float to) { return from + (to - from) * t; };
    return {lerp(r, other.r), lerp(g, other.g), lerp(b, other.b), lerp(a, other.a)};
}

Rgba Rgba::darker(float t) const {
    const float keep = 1.0f - t;
    const float lowest = std::min({r, g, b});
    // The lowest channel sets the extra cut: darker(0.5) turns (1, 0.5, 0.5) into about (0.44,
    // 0.19, 0.19), so the weaker channels lose proportionally more.
    const auto deepen = [&](float c) { return std::max(0.0f, (c - lowest * t * 0.5f) * keep); };
    return {deepen(r), deepen(g), deepen(b), a};
}
