#pragma once

#include "engine/core/Component.h"
#include "engine/core/LayoutRect.h"
#include "engine/core/Ref.h"

// Marks the birth point of the hit chip; the play panel holds the point itself.
class BirthTransform : public engine::Component {
    friend struct BirthTransformFields;

    engine::Ref<engine::LayoutRect> _rectTransform;  // never read
};
