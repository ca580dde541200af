#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/LayoutRect.h"
#include "engine/core/Math.h"
#include "engine/render/Drawable.h"

namespace engine {

class Painter;
struct UiFields;

using GraphicPass = DrawPass;

// Something drawn in its object's layout rectangle, under a Canvas, in tree order: later
// objects and later components are drawn on top. A raycast target takes pointer presses.
// Objects without a LayoutRect draw nothing.
class Graphic : public Component, public Drawable {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }
    // Multiplies the colour while drawn, apart from the colour itself; for a widget's pressed
    // look, so that it does not fight code that animates the colour.
    Color StateTint() const { return stateTint_; }
    void SetStateTint(Color tint) { stateTint_ = tint; }

    // Draws in the local layout space of the object, which has a LayoutRect.
    void Draw(Painter& painter, const GraphicPass& pass) const override = 0;

protected:
    // The colour of a pass: the graphic's own, tinted, or the effect's with the graphic's alpha.
    Color PassColor(const GraphicPass& pass) const;
    // The object's rectangle moved by the pass's offset.
    Rect PassArea(const GraphicPass& pass) const;

private:
    friend struct UiFields;
    Color color_{1, 1, 1, 1};
    bool raycastTarget_ = true;
    Color stateTint_{1, 1, 1, 1};
};

}  // namespace engine
