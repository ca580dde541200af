#pragma once

#include "engine/core/LayoutRect.h"
#include "engine/core/SceneObject.h"

namespace testing_support {

// An upright object's rectangle in world units.
engine::Rect WorldRect(const engine::SceneObject& object);

// Whether two rectangles share any area (touching edges do not count).
bool Overlap(const engine::Rect& a, const engine::Rect& b);

}  // namespace testing_support
