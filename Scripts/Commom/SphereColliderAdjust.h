#pragma once

#include "engine/core/Component.h"
#include "engine/core/LayoutRect.h"
#include "engine/core/Ref.h"
#include "engine/physics/SphereCollider.h"

// Sizes the chip's sphere collider from its diameter, so physics and layout agree.
class SphereColliderAdjust : public engine::Component {
    friend struct SphereColliderAdjustFields;

public:
    // The radius becomes half the size.
    void SetColliderSize(float size);

private:
    engine::Ref<engine::SphereCollider> _sphereCollider;

    engine::Ref<engine::LayoutRect> _rect;  // never set or read
};
