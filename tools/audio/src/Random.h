#pragma once

#include <cstdint>

namespace audiogen {

// Own generator rather than <random> distributions, whose output differs between
// standard libraries; the sounds must come out the same everywhere.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    double uniform();
    double bipolar();
    double around(double center, double spread);

private:
    std::uint64_t state_;
};

}  // namespace audiogen
