/*
 * Fills a buffer up to the window, then overwrites the oldest entry in turn. Percentiles are
 * picked from a copy, so the ring keeps its order.
 */
#include "engine/loop/FrameTimes.h"

#include <algorithm>
#include <cmath>

namespace engine {

FrameTimes::FrameTimes(std::size_t window) : window_(std::max<std::size_t>(window, 1)) {
    kept_.reserve(window_);
}

void FrameTimes::Add(double milliseconds) {
    if (kept_.size() < window_) {
        kept_.push_back(milliseconds);
        return;
    }
    kept_[next_] = milliseconds;
    next_ = (next_ + 1) % window_;
}

double FrameTimes::Percentile(double percent) const {
    if (kept_.empty()) return 0;
    std::vector<double> sorted = kept_;
    const double share = std::clamp(percent, 0.0, 100.0) / 100.0;
    // The rank counts from 1: of 10 durations, 95 percent gives ceil(9.5) = 10, so index 9.
    const auto rank =
        static_cast<std::size_t>(std::ceil(share * static_cast<double>(sorted.size())));
    const std::size_t index = rank == 0 ? 0 : rank - 1;
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(index),
                     sorted.end());
    return sorted[index];
}

}  // namespace engine
