#pragma once

#include <optional>

#include "Canvas.h"
#include "Palette.h"

// The house style for a raised, shiny object: coloured drop shadow, dark outline, a darker
// lip under the face for depth, a top-lit face and a white gloss band.
struct Glossy {
    struct Highlight {
        Shape shape;
        float top;
        float bottom;
        float alphaTop = 0.55f;
        float alphaBottom = 0.08f;

        // The classic gloss: the top of a rounded box, cut flat at area.y1.
        static Highlight band(Box area, float radius, float alphaTop, float alphaBottom);
    };

    Shape face;
    Box bounds;
    Palette palette;
    float outline = 4;
    float lip = 0;
    float shadowDrop = 4;
    float shadowBlur = 3;
    float shadowAlpha = 0.35f;
    std::optional<Highlight> highlight = std::nullopt;

    void paint(Canvas& canvas) const;
};
