#pragma once

#include <vector>

// How one figure (a score, a length) spread over the games. Percentiles interpolate linearly
// between the closest ranks, so the median of an even count is the mean of the middle two.
// All zero for no figures.
struct FigureSpread {
    double mean = 0;
    double median = 0;
    double p90 = 0;

    static FigureSpread Of(std::vector<double> figures);
    // The fraction-th percentile (0..1) of figures sorted ascending; not empty.
    static double Percentile(const std::vector<double>& sorted, double fraction);
};
