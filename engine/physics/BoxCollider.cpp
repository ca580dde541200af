#include "engine/physics/BoxCollider.h"

#include <box2d/b2_common.h>
#include <box2d/b2_polygon_shape.h>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/FixtureSite.h"

namespace engine {

void BoxCollider::SetSize(Vec3 size) {
    size_ = size;
    Rebuild();
}

void BoxCollider::AddShape(FixtureSite& site) const {
    // Box2D rounds a polygon with a skin of b2_polygonRadius; the core shrinks by as much, so
    // that the box touches where its size says.
    const float skin = b2_polygonRadius * PhysicsWorld::LayoutUnitsPerMetre;
    b2PolygonShape box;
    box.SetAsBox(FixtureSite::Extent(size_.x / 2 - skin), FixtureSite::Extent(size_.y / 2 - skin),
                 site.BodyPoint(Center()), site.angle);
    site.Create(box);
}

}  // namespace engine
