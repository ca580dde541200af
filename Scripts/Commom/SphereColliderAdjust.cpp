/*
 * Sets the radius of the object's sphere collider from a diameter given by the caller; the layout
 * rectangle plays no part in it.
 */
#include "Scripts/Commom/SphereColliderAdjust.h"
#include "engine/core/ComponentType.h"

void SphereColliderAdjust::SetColliderSize(float size) {
    // Looked up at each call, so a caller need not wait for a start step. A size of 80 gives a
    // radius of 40.
    _sphereCollider = GetComponent<engine::SphereCollider>();
    if (engine::SphereCollider* collider = _sphereCollider.Get()) collider->SetRadius(size * 0.5f);
}

// Registers SphereColliderAdjust with its template fields when the registry is first used.
struct SphereColliderAdjustFields {
    static void Register() {
        engine::ComponentRegistry::Register<SphereColliderAdjust>("SphereColliderAdjust")
            .Field("_rect", &SphereColliderAdjust::_rect)
            .Field("_sphereCollider", &SphereColliderAdjust::_sphereCollider);
    }
};

namespace {
const engine::ComponentRegistrar<SphereColliderAdjust> registrar(
    &SphereColliderAdjustFields::Register);
}
