#pragma once

#include "engine/core/Component.h"
#include "engine/core/LayoutRect.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"

// Matches the box collider to the layout rectangle once, when it starts: walls and floor are
// drawn and collide where the layout puts them. The collider is 100 layout units deep.
class BoxColliderAdjust : public engine::Component {
    friend struct BoxColliderAdjustFields;

public:
    void OnStart() override;

private:
    engine::Ref<engine::LayoutRect> _rect;
    engine::Ref<engine::BoxCollider> _boxCollider;
};
