/*
 * Copies the width and height of the object's layout rectangle into its box collider a single
 * time, in OnStart; a later layout change leaves the collider as it was.
 */
#include "Scripts/Commom/BoxColliderAdjust.h"
#include "engine/core/ComponentType.h"

void BoxColliderAdjust::OnStart() {
    _rect = GetComponent<engine::LayoutRect>();
    _boxCollider = GetComponent<engine::BoxCollider>();
    engine::LayoutRect* rect = _rect.Get();
    engine::BoxCollider* box = _boxCollider.Get();
    // With either component absent nothing is set. A 300 by 40 rectangle gives a box of 300 x 40 x
    // 100.
    if (rect && box) box->SetSize({rect->Width(), rect->Height(), 100});
}

// Registers BoxColliderAdjust with its template fields when the registry is first used.
struct BoxColliderAdjustFields {
    static void Register() {
        engine::ComponentRegistry::Register<BoxColliderAdjust>("BoxColliderAdjust")
            .Field("_rect", &BoxColliderAdjust::_rect)
            .Field("_boxCollider", &BoxColliderAdjust::_boxCollider);
    }
};

namespace {
const engine::ComponentRegistrar<BoxColliderAdjust> registrar(&BoxColliderAdjustFields::Register);
}
