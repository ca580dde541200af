#pragma once

#include <SDL_ttf.h>

#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/TextLook.h"
#include "engine/render/internal/FontFiles.h"

namespace engine {

// The fonts of texts: DejaVu Sans in its four styles, found through fontconfig (in a browser:
// in the packed files). A style without its own file is drawn by slanting or emboldening the
// regular one. Without any font there is one error line and no text.
//
// A font is opened once for each style and whole pixel size asked for and kept with the glyphs
// it has made, so that a text whose content changes, or best fit trying sizes, measures and
// draws from glyphs already made. At most kMaxOpenFonts are open: the one asked for longest
// ago is closed to make room.
class FontLibrary {
public:
    // An open font holds about 80 KB of face and 140 KB of glyphs once it has made a line of 20
    // characters: about 5 MB for 24. The game's screens ask for 11 to 28 sizes over a whole
    // run, fewer at once, so the sizes of a screen's texts and their best-fit searches stay open.
    static constexpr std::size_t kMaxOpenFonts = 24;

    static FontLibrary& Shared();

    // Whether texts can be drawn at all: false when no font was found.
    bool HasFonts();

    // The font of the style at a pixel size, or nullptr when there is no font at all. It stays
    // valid until the next call (later calls for other sizes may close it).
    TTF_Font* Font(FontStyle style, int pixelSize);

    // The distance from one line's top to the next at a pixel size that need not be whole,
    // from the face's own metrics: the font's line skip is rounded up to whole pixels, too far
    // apart at small sizes. 0 when there is no font.
    float LineSkip(FontStyle style, float pixelSize);

    // How many fonts are open now, and how many were opened since the start (sizes asked for
    // again after being closed count again).
    std::size_t OpenFonts() const { return open_.size(); }
    long long Openings() const { return openings_; }

private:
    struct Face {
        FontFile file;  // no path when the style has no face
        float lineSkipPerPixel = 0;
    };
    struct Opened {
        TTF_Font* font;
        FontStyle style;
        int pixelSize;
        std::uint64_t lastUse;
    };

    FontLibrary() = default;
    void Load();
    // The style drawn for a style: itself, or the regular one when its face failed to open.
    const Face* FaceOf(FontStyle& style);
    TTF_Font* Open(FontStyle style, int pixelSize);

    bool loaded_ = false;
    std::array<Face, 4> faces_;  // by FontStyle
    std::vector<Opened> open_;
    std::uint64_t uses_ = 0;
    long long openings_ = 0;
};

}  // namespace engine
