/*
 * Works out the colour and the rectangle with which a graphic draws one pass.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/LayoutRect.h"
#include "engine/core/SceneObject.h"

namespace engine {

Color Graphic::PassColor(const GraphicPass& pass) const {
    if (pass.effectColor) {
        Color effect = *pass.effectColor;
        // Alphas multiply, so an effect fades with its graphic: 0.5 on a graphic at 0.5, untinted,
        // gives 0.25.
        effect.a *= color_.a * stateTint_.a;
        return effect;
    }
    return {color_.r * stateTint_.r, color_.g * stateTint_.g, color_.b * stateTint_.b,
            color_.a * stateTint_.a};
}

Rect Graphic::PassArea(const GraphicPass& pass) const {
    Rect area = Owner().Layout()->LocalRect();
    area.x += pass.offset.x;
    area.y += pass.offset.y;
    return area;
}

}  // namespace engine
