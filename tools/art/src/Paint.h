/*
 * Offers gradients and the factories that turn them into Paint functions: a factory maps a
 * position to a gradient parameter t, or ignores it for a solid colour.
 */
#pragma once

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "Rgba.h"
#include "Vec.h"

// Colour as a function of position; masks say where, paints say what.
using Paint = std::function<Rgba(Vec)>;

class Gradient {
public:
    struct Stop {
        float at;
        Rgba color;
    };
    Gradient(std::initializer_list<Stop> stops) : stops_(stops) {}
    explicit Gradient(std::vector<Stop> stops) : stops_(std::move(stops)) {}
    Rgba at(float t) const;

private:
    // Kept in the order given, with no sorting, so callers list them by rising position.
    std::vector<Stop> stops_;
};

namespace paint {

Paint solid(Rgba color);
Paint vertical(Gradient gradient, float top, float bottom);
Paint horizontal(Gradient gradient, float left, float right);
Paint radial(Gradient gradient, Vec center, float radius);

}  // namespace paint
