#pragma once

#include <string>

#include "engine/render/TextLook.h"

namespace engine {

// The family every text is drawn in.
inline constexpr const char* kFontFamily = "DejaVu Sans";

inline bool IsBold(FontStyle style) {
    return style == FontStyle::Bold || style == FontStyle::BoldAndItalic;
}

inline bool IsItalic(FontStyle style) {
    return style == FontStyle::Italic || style == FontStyle::BoldAndItalic;
}

// A font file for a style, and what SDL_ttf has to add because the file lacks it
// (TTF_STYLE_BOLD, TTF_STYLE_ITALIC).
struct FontFile {
    std::string path;
    int syntheticStyle = 0;
};

// Where this platform keeps the family's file for a style; an empty path when it has none.
FontFile FindFontFile(FontStyle style);

}  // namespace engine
