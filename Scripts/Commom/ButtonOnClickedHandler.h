#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

// Press feedback of a button: it shrinks to `vector` with a click while pressed and grows back
// when released.
class ButtonOnClickedHandler : public engine::Component {
    friend struct ButtonOnClickedHandlerFields;

public:
    void OnPointerDown(const engine::PointerEvent&) override;
    void OnPointerUp(const engine::PointerEvent&) override;

private:
    engine::Ref<engine::SceneObject> trans;  // the node that is scaled
    engine::Vec3 vector{0.9f, 0.9f, 0.9f};   // its pressed scale
};
