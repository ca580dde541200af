#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Canvas;
class SceneObject;

// Turns presses and releases of pointers into pointer reports. A press goes to the top-most
// object (drawn last) whose rectangle holds the point and that has a raycast-target graphic
// or a PointerArea, or to its nearest ancestor with a PointerHandler; every live component
// of that object gets OnPointerDown. The release gives the same object OnPointerUp and, when
// the pointer is over it still, OnPointerClick.
class PointerDispatcher {
public:
    void Press(int pointerId, Vec2 screenPixel);
    void Release(int pointerId, Vec2 screenPixel);
    // Presses held now end with no report, but for those of the pointers kept.
    template <class Kept>
    void Forget(Kept kept) {
        std::erase_if(pressed_, [&](const HeldPress& press) { return !kept(press.pointerId); });
    }

    // The object that a press at the point would go to, or nullptr.
    SceneObject* ReceiverAt(Vec2 screenPixel);

private:
    struct HeldPress {
        int pointerId;
        Ref<SceneObject> receiver;
    };

    std::vector<HeldPress> pressed_;
    std::vector<Canvas*> canvases_;
};

}  // namespace engine
