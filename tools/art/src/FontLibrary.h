#pragma once

#include <string>
#include <vector>

#include "Mask.h"

typedef struct _TTF_Font TTF_Font;

// DejaVu Sans Bold, rendered into coverage masks.
class FontLibrary {
public:
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    enum class Frame { TrimmedToInk, FullLine };

    // Layer 0 is the plain glyphs, layer i the glyphs grown by outlines[i - 1] pixels; all
    // layers share one frame. A full-line frame keeps the baseline where every other string
    // of that size has it, and starts `widest outline` pixels left of the pen position.
    std::vector<Mask> text(const std::string& text, int size, const std::vector<int>& outlines,
                           Frame frame = Frame::TrimmedToInk) const;
    int advance(const std::string& text, int size) const;

private:
    Mask render(const std::string& text, int size, int outline) const;

    TTF_Font* font_ = nullptr;
};
