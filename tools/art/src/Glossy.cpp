/*
 * Paints a raised object from back to front: shadow, outline, lip, face, shaded lower edge, gloss.
 * Each fill covers part of the one before, so the order of the steps makes the look. The shapes
 * are given in canvas pixels, and the shadow and gloss are optional.
 */
#include "Glossy.h"

Glossy::Highlight Glossy::Highlight::band(Box area, float radius, float alphaTop,
                                          float alphaBottom) {
    // The box runs one radius past area.y1 so that its lower rounded corners fall below the cut.
    // With area.y1 at 30 and radius 8 it ends at 38, and the band has straight sides down to 30.
    const Shape box = shape::roundedBox({area.x0, area.y0, area.x1, area.y1 + radius}, radius);
    return {shape::intersected(box, shape::above(area.y1)), area.y0, area.y1, alphaTop,
            alphaBottom};
}

void Glossy::paint(Canvas& canvas) const {
    const int w = canvas.width();
    const int h = canvas.height();
    const Shape lipShape = shape::moved(face, {0, lip});
    const Shape body = shape::united(face, lipShape);
    const Mask rim = Mask::of(w, h, shape::grown(body, outline));

    if (shadowAlpha > 0) {
        // Only what sticks out beyond the rim is kept, so the shadow cannot darken the object's
        // own soft edges.
        const Mask shadow = rim.shifted(0, shadowDrop).blurred(shadowBlur).without(rim);
        canvas.fill(shadow, paint::solid(palette.outline.darker(0.4f).withAlpha(shadowAlpha)));
    }
    canvas.fill(rim, paint::solid(palette.outline));
    // The whole lip shape is filled here; the face then covers it except for a strip at the
    // bottom.
    if (lip > 0) canvas.fill(lipShape, paint::solid(palette.dark));

    const Mask faceMask = Mask::of(w, h, face);
    // The colours are spread over bounds, not over the shape itself, so bounds has to match the
    // face's top and bottom.
    canvas.fill(faceMask, paint::vertical({{0.0f, palette.light},
                                           {0.55f, palette.base},
                                           {1.0f, palette.base.darker(0.08f)}},
                                          bounds.y0, bounds.y1));
    // The face's lower edge turns away from the light.
    const float shadeReach = bounds.height() * 0.12f;
    const Mask lowerEdge = faceMask.innerEdge(-shadeReach, shadeReach / 2);
    canvas.fill(lowerEdge, paint::solid(palette.dark.withAlpha(0.55f)));

    if (highlight) {
        canvas.fill(highlight->shape, paint::vertical({{0.0f, Rgba::white(highlight->alphaTop)},
                                                       {1.0f, Rgba::white(highlight->alphaBottom)}},
                                                      highlight->top, highlight->bottom));
    }
}
