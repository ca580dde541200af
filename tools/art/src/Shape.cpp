/*
 * Builds signed-distance functions as closures: the primitives capture their geometry by value,
 * and the combinators at the end capture other shapes and rework their results. Nothing is
 * evaluated until a caller asks for the distance at a point, and each such call runs through the
 * whole nested chain of closures.
 */
#include "Shape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace shape {

Shape circle(Vec center, float radius) {
    return [=](Vec p) { return (p - center).length() - radius; };
}

Shape ellipse(Vec center, Vec radii) {
    // Scaled-circle distance: exact enough near the edge for the soft shapes it draws.
    const float smaller = std::min(radii.x, radii.y);
    return [=](Vec p) {
        // Dividing by the radii turns the ellipse into a unit circle, so both must be non-zero.
        // With radii 40 and 20, a point 10 beyond the tip of the long axis yields (1.25 - 1) * 20
        // = 5, so distances along that axis come out short.
        const Vec q{(p.x - center.x) / radii.x, (p.y - center.y) / radii.y};
        return (q.length() - 1.0f) * smaller;
    };
}

Shape roundedBox(Box box, float radius) {
    const Vec center = box.center();
    // The rounding is added back as distance from this smaller box: half extents of 91 by 47 with
    // radius 32 leave 59 by 15.
    const Vec inner = box.half() - Vec{radius, radius};
    return [=](Vec p) {
        const Vec d{std::abs(p.x - center.x) - inner.x, std::abs(p.y - center.y) - inner.y};
        const Vec outside{std::max(d.x, 0.0f), std::max(d.y, 0.0f)};
        // At most one of the first two terms is non-zero: the length counts outside the inner box,
        // the clamped maximum inside it.
        return outside.length() + std::min(std::max(d.x, d.y), 0.0f) - radius;
    };
}

Shape capsule(Vec from, Vec to, float radius) {
    const Vec along = to - from;
    const float lengthSquared = along.dot(along);
    return [=](Vec p) {
        const Vec rel = p - from;
        // Clamping to the segment is what rounds the ends. The two end points must differ, because
        // their squared distance is the divisor.
        const float t = std::clamp(rel.dot(along) / lengthSquared, 0.0f, 1.0f);
        return (rel - along * t).length() - radius;
    };
}

Shape polygon(std::vector<Vec> points) {
    return [pts = std::move(points)](Vec p) {
        float best = (p - pts[0]).dot(p - pts[0]);
        float sign = 1.0f;
        // j trails i and starts at the last point, so the closing edge is included. The list must
        // not be empty, and neighbouring points must differ.
        for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            const Vec edge = pts[j] - pts[i];
            const Vec rel = p - pts[i];
            const float t = std::clamp(rel.dot(edge) / edge.dot(edge), 0.0f, 1.0f);
            const Vec off = rel - edge * t;
            best = std::min(best, off.dot(off));
            const bool below = p.y >= pts[i].y;
            const bool aboveNext = p.y < pts[j].y;
            const bool leftOf = edge.x * rel.y > edge.y * rel.x;
            // Each edge that crosses the point's horizontal line on one side flips the sign, so an
            // odd count means inside, whichever way the points wind. Pairing >= with < counts a
            // vertex shared by two edges once.
            if ((below && aboveNext && leftOf) || (!below && !aboveNext && !leftOf)) sign = -sign;
        }
        return sign * std::sqrt(best);
    };
}

Shape above(float y) {
    return [y](Vec p) { return p.y - y; };
}

Shape arc(Vec center, float radius, float thickness, float direction, float halfAngle) {
    const Vec tip{std::sin(halfAngle), std::cos(halfAngle)};
    return [=](Vec p) {
        // Frame where the arc's axis is +y and it is mirrored across it.
        const Vec local = (p - center).rotated(std::numbers::pi_v<float> / 2 - direction);
        const Vec q{std::abs(local.x), local.y};
        // Past the arc's half angle the nearest point is the tip, which gives the round end;
        // within it, the circle itself.
        const float d = (tip.y * q.x > tip.x * q.y) ? (q - tip * radius).length()
                                                    : std::abs(q.length() - radius);
        return d - thickness / 2;
    };
}

std::vector<Vec> starPoints(Vec center, int tips, float outer, float inner, float rotation) {
    std::vector<Vec> points;
    for (int i = 0; i < tips * 2; ++i) {
        // Outer and inner points alternate, so five tips give ten points 36 degrees apart. The
        // negated cosine puts the first tip straight up at zero rotation.
        const float angle = rotation + std::numbers::pi_v<float> * float(i) / float(tips);
        const float r = (i % 2 == 0) ? outer : inner;
        points.push_back(center + Vec{std::sin(angle), -std::cos(angle)} * r);
    }
    return points;
}

Shape grown(Shape s, float by) {
    return [=](Vec p) { return s(p) - by; };
}

Shape ring(Shape s, float thickness) {
    // The absolute value turns the old edge into the middle of a band reaching half the thickness
    // to either side.
    return [=](Vec p) { return std::abs(s(p)) - thickness / 2; };
}

Shape united(Shape a, Shape b) {
    return [=](Vec p) { return std::min(a(p), b(p)); };
}

Shape intersected(Shape a, Shape b) {
    return [=](Vec p) { return std::max(a(p), b(p)); };
}

Shape subtracted(Shape a, Shape b) {
    // Negating b swaps its inside and outside, so only points in a and not in b stay negative.
    return [=](Vec p) { return std::max(a(p), -b(p)); };
}

Shape moved(Shape s, Vec by) {
    return [=](Vec p) { return s(p - by); };
}

}  // namespace shape
