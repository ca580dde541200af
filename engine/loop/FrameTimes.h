#pragma once

#include <cstddef>
#include <vector>

namespace engine {

// The durations of the latest frames, for the figures a page or a benchmark reports.
class FrameTimes {
public:
    static constexpr std::size_t DefaultWindow = 600;

    // Keeps the last `window` durations (at least 1).
    explicit FrameTimes(std::size_t window = DefaultWindow);

    void Add(double milliseconds);
    // How many durations are kept, at most the window.
    std::size_t Count() const { return kept_.size(); }
    // The kept duration at the nearest rank for `percent` (0 to 100): the smallest value that
    // `percent` of the kept ones do not exceed. 0 when none is kept.
    double Percentile(double percent) const;
    double Median() const { return Percentile(50); }

private:
    std::vector<double> kept_;
    std::size_t window_;
    std::size_t next_ = 0;  // where the next duration goes once the window is full
};

}  // namespace engine
