/*
 * Packs rectangles one at a time, keeping the outline of what is already placed as left-to-right
 * segments that cover the strip without gaps. place() tries the left end of each segment, takes
 * the smallest resting y, and has raise() rewrite the outline. Placed rectangles never move, so
 * the order of calls shapes the result.
 */
#include "SkylinePacker.h"

#include <algorithm>
#include <climits>
#include <stdexcept>

SkylinePacker::SkylinePacker(int width) : width_(width), skyline_{{0, 0, width}} {}

int SkylinePacker::restingHeight(std::size_t first, int width) const {
    if (skyline_[first].x + width > width_) return INT_MAX;
    int y = 0;
    for (std::size_t i = first; i < skyline_.size() && skyline_[i].x < skyline_[first].x + width;
         ++i) {
        // The rectangle rests on the furthest segment beneath it: over segments at 0 and 40 it
        // lands at 40, and the space under it is lost.
        y = std::max(y, skyline_[i].y);
    }
    return y;
}

SkylinePacker::Spot SkylinePacker::place(int width, int height) {
    Spot best{0, INT_MAX};
    for (std::size_t i = 0; i < skyline_.size(); ++i) {
        const int y = restingHeight(i, width);
        // The strict comparison keeps the leftmost spot on a tie.
        if (y < best.y) best = {skyline_[i].x, y};
    }
    if (best.y == INT_MAX) throw std::runtime_error("sprite wider than the atlas");
    raise(best, width, height);
    return best;
}

void SkylinePacker::raise(Spot spot, int width, int height) {
    const int end = spot.x + width;
    std::vector<Segment> next;
    for (const Segment& s : skyline_) {
        const int sEnd = s.x + s.width;
        if (sEnd <= spot.x || s.x >= end) {
            next.push_back(s);
            continue;
        }
        if (s.x < spot.x) next.push_back({s.x, s.y, spot.x - s.x});
        // Only the segment starting at the spot adds the new top, so it appears once however many
        // segments are covered. Placing 30 by 20 on an empty strip of 100 leaves {0, 20, 30} and
        // {30, 0, 70}.
        if (s.x <= spot.x) next.push_back({spot.x, spot.y + height, width});
        if (sEnd > end) next.push_back({end, s.y, sEnd - end});
    }
    std::sort(next.begin(), next.end(),
              [](const Segment& a, const Segment& b) { return a.x < b.x; });
    skyline_ = std::move(next);
    usedWidth_ = std::max(usedWidth_, end);
    usedHeight_ = std::max(usedHeight_, spot.y + height);
}
