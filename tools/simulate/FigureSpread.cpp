/*
 * Reduces a list of figures to mean, median and 90th percentile; Of sorts its own copy once, and
 * both Percentile calls rely on that order.
 */
#include "tools/simulate/FigureSpread.h"

#include <algorithm>
#include <cmath>
#include <numeric>

FigureSpread FigureSpread::Of(std::vector<double> figures) {
    // Percentile subtracts one from the unsigned size, which would wrap round for an empty list.
    if (figures.empty()) return {};
    std::sort(figures.begin(), figures.end());
    const double sum = std::accumulate(figures.begin(), figures.end(), 0.0);
    return {sum / static_cast<double>(figures.size()), Percentile(figures, 0.5),
            Percentile(figures, 0.9)};
}

// Ten figures at 0.9 give rank 8.1, so the result is sorted[8] plus a tenth of the gap to
// sorted[9].
double FigureSpread::Percentile(const std::vector<double>& sorted, double fraction) {
    const double rank = fraction * static_cast<double>(sorted.size() - 1);
    const auto below = static_cast<std::size_t>(std::floor(rank));
    // At fraction 1, or with a single figure, there is no higher neighbour, so the last figure
    // stands in for it.
    const std::size_t above = std::min(below + 1, sorted.size() - 1);
    return sorted[below] + (sorted[above] - sorted[below]) * (rank - static_cast<double>(below));
}
