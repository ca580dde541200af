/*
 * Looks up gradient colours and wraps them as functions of position, each holding its own copy of
 * the gradient.
 */
#include "Paint.h"

#include <algorithm>

// Needs at least one stop, in rising order. Outside the stops the end colours hold; with stops at
// 0, 0.35 and 1, t = 0.675 is halfway between the last two.
Rgba Gradient::at(float t) const {
    if (t <= stops_.front().at) return stops_.front().color;
    for (std::size_t i = 1; i < stops_.size(); ++i) {
        if (t <= stops_[i].at) {
            const Stop& from = stops_[i - 1];
            const Stop& to = stops_[i];
            return from.color.mixed(to.color, (t - from.at) / (to.at - from.at));
        }
    }
    return stops_.back().color;
}

namespace paint {

Paint solid(Rgba color) {
    return [=](Vec) { return color; };
}

Paint vertical(Gradient gradient, float top, float bottom) {
    return [=](Vec p) { return gradient.at((p.y - top) / (bottom - top)); };
}

Paint horizontal(Gradient gradient, float left, float right) {
    return [=](Vec p) { return gradient.at((p.x - left) / (right - left)); };
}

Paint radial(Gradient gradient, Vec center, float radius) {
    return [=](Vec p) { return gradient.at((p - center).length() / radius); };
}

}  // namespace paint
