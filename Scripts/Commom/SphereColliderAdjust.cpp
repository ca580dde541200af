#include "Scripts/Commom/SphereColliderAdjust.h"

void SphereColliderAdjust::SetColliderSize(float size) {
    _sphereCollider = GetComponent<engine::SphereCollider>();
    if (engine::SphereCollider* collider = _sphereCollider.Get()) collider->SetRadius(size * 0.5f);
}
