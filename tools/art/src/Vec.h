#pragma once

#include <cmath>

// Pixel-space point; y grows downwards like the images we write.
struct Vec {
    float x = 0;
    float y = 0;

    Vec operator+(Vec o) const { return {x + o.x, y + o.y}; }
    Vec operator-(Vec o) const { return {x - o.x, y - o.y}; }
    Vec operator*(float k) const { return {x * k, y * k}; }
    float length() const { return std::sqrt(x * x + y * y); }
    float dot(Vec o) const { return x * o.x + y * o.y; }
    Vec rotated(float radians) const {
        const float c = std::cos(radians);
        const float s = std::sin(radians);
        return {x * c - y * s, x * s + y * c};
    }
};

// Axis-aligned pixel rectangle, used for placing gradients and sprites.
struct Box {
    float x0 = 0;
    float y0 = 0;
    float x1 = 0;
    float y1 = 0;

    float width() const { return x1 - x0; }
    float height() const { return y1 - y0; }
    Vec center() const { return {(x0 + x1) / 2, (y0 + y1) / 2}; }
    Vec half() const { return {width() / 2, height() / 2}; }
};
