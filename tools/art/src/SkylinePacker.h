/*
 * Keeps the outline and the extent reached between place() calls, so one instance serves one
 * strip.
 */
#pragma once

#include <vector>

// Bottom-left skyline packing of rectangles into a strip of fixed width.
class SkylinePacker {
public:
    struct Spot {
        int x;
        int y;
    };

    explicit SkylinePacker(int width);
    // Throws std::runtime_error if the width exceeds the strip; the height has no limit.
    Spot place(int width, int height);
    int usedWidth() const { return usedWidth_; }
    int usedHeight() const { return usedHeight_; }

private:
    struct Segment {
        int x;
        int y;
        int width;
    };
    int restingHeight(std::size_t first, int width) const;
    void raise(Spot spot, int width, int height);

    int width_;
    int usedWidth_ = 0;
    int usedHeight_ = 0;
    // Sorted by x, which restingHeight() relies on to stop at the first segment past the
    // rectangle.
    std::vector<Segment> skyline_;
};
