#pragma once

#include <vector>

#include "Shape.h"

// Per-pixel coverage in 0..1. Effects (shadows, glows, clipping) are built by combining masks
// before anything is painted.
class Mask {
public:
    Mask(int width, int height, float value = 0.0f);
    static Mask of(int width, int height, const Shape& shape);

    int width() const { return width_; }
    int height() const { return height_; }
    float at(int x, int y) const;
    void set(int x, int y, float value) { values_[index(x, y)] = value; }
    float sample(float x, float y) const;

    Mask blurred(float sigma) const;
    Mask shifted(float dx, float dy) const;
    Mask times(const Mask& other) const;
    Mask without(const Mask& other) const;
    Mask unitedWith(const Mask& other) const;
    // The soft band along the edge that a copy moved by dy leaves uncovered: dy > 0 gives
    // the top edge (an inset shadow), dy < 0 the bottom edge.
    Mask innerEdge(float dy, float softness) const {
        return without(shifted(0, dy).blurred(softness));
    }
    Mask resized(int width, int height) const;
    // Copies this mask into a new frame, rotated by `radians` around its centre, with that
    // centre landing on `at`.
    Mask placed(int frameWidth, int frameHeight, Vec at, float radians = 0.0f) const;
    Mask cropped(int x, int y, int width, int height) const;
    Box inkBounds() const;
    // Closes enclosed gaps of at most `maxArea` pixels, such as the pinhole an outline
    // leaves in the counter of a "4".
    Mask withSmallHolesFilled(int maxArea) const;

private:
    int index(int x, int y) const { return y * width_ + x; }

    int width_;
    int height_;
    std::vector<float> values_;
};
