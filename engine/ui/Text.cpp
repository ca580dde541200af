/*
 * Draws a text by handing its settings and its render cache to the painter.
 */
#include "engine/ui/Text.h"

#include "engine/render/Painter.h"

namespace engine {

void Text::Draw(Painter& painter, const GraphicPass& pass) const {
    // Filled by position, so the order must match TextLook's members.
    const TextLook look{text_,        fontSize_, fontStyle_, alignment_,
                        lineSpacing_, bestFit_,  minSize_,   maxSize_};
    painter.DrawText(renderCache_, look, PassArea(pass), PassColor(pass));
}

}  // namespace engine
