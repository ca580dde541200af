#pragma once

#include <functional>
#include <vector>

#include "Vec.h"

// A shape is a signed distance in pixels: negative inside, positive outside. Coverage comes
// from the distance at each pixel centre, which gives anti-aliased edges without supersampling.
using Shape = std::function<float(Vec)>;

namespace shape {

Shape circle(Vec center, float radius);
Shape ellipse(Vec center, Vec radii);
Shape roundedBox(Box box, float radius);
Shape capsule(Vec from, Vec to, float radius);
Shape polygon(std::vector<Vec> points);
// Everything above the horizontal line at y.
Shape above(float y);
// An arc of a circle with round ends, symmetric around `direction` (radians), opening
// `halfAngle` to each side.
Shape arc(Vec center, float radius, float thickness, float direction, float halfAngle);
std::vector<Vec> starPoints(Vec center, int tips, float outer, float inner, float rotation);

Shape grown(Shape s, float by);
Shape ring(Shape s, float thickness);
Shape united(Shape a, Shape b);
Shape intersected(Shape a, Shape b);
Shape subtracted(Shape a, Shape b);
Shape moved(Shape s, Vec by);

}  // namespace shape
