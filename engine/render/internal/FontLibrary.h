#pragma once

#include <SDL_ttf.h>

#include <array>

#include "engine/render/TextLook.h"

namespace engine {

// The fonts of texts: DejaVu Sans in its four styles, found through fontconfig (in a browser:
// in the packed files) and opened once for the process. A style without its own file is drawn
// by slanting or emboldening the regular one. Without any font there is one error line and no text.
class FontLibrary {
public:
    static FontLibrary& Shared();

    // The font of the style at a pixel size, or nullptr when there is no font at all.
    TTF_Font* Font(FontStyle style, int pixelSize);

    // The distance from one line's top to the next at a pixel size that need not be whole,
    // from the face's own metrics: the font's line skip is rounded up to whole pixels, too far
    // apart at small sizes. 0 when there is no font.
    float LineSkip(FontStyle style, float pixelSize);

private:
    struct Face {
        TTF_Font* font = nullptr;
        int pixelSize = 0;
        float lineSkipPerPixel = 0;
    };

    FontLibrary() = default;
    void Load();
    Face* FaceOf(FontStyle style);

    bool loaded_ = false;
    std::array<Face, 4> faces_;  // by FontStyle
};

}  // namespace engine
