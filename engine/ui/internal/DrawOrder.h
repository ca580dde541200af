#pragma once

#include "engine/core/SceneObject.h"

namespace engine {

// Visits an active object and its active descendants in drawing order: each object before
// its children, children in order. The root is taken to be active in the hierarchy.
template <class Visit>
void VisitInDrawOrder(SceneObject& object, Visit& visit) {
    visit(object);
    // By index: a visit may add children.
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        SceneObject& child = *object.Child(i);
        if (child.ActiveSelf()) VisitInDrawOrder(child, visit);
    }
}

}  // namespace engine
