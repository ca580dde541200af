/*
 * Describes a circle to Box2D from a centre and radius, and calls Rebuild on every radius change.
 */
#include "engine/physics/SphereCollider.h"

#include <box2d/b2_circle_shape.h>

#include "engine/physics/internal/FixtureSite.h"

namespace engine {

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    Rebuild();
}

void SphereCollider::AddShape(FixtureSite& site) const {
    b2CircleShape circle;
    circle.m_p = site.BodyPoint(Center());
    // Converted only here, so Radius() returns the number as set.
    circle.m_radius = FixtureSite::Extent(radius_);
    site.Create(circle);
}

}  // namespace engine
