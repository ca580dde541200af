#include "engine/render/internal/FontFiles.h"

#include <SDL_ttf.h>

namespace engine {

// The page carries the regular and the bold face in its packed files; italics are slanted.
FontFile FindFontFile(FontStyle style) {
    FontFile file;
    file.path = IsBold(style) ? "/fonts/DejaVuSans-Bold.ttf" : "/fonts/DejaVuSans.ttf";
    if (IsItalic(style)) file.syntheticStyle = TTF_STYLE_ITALIC;
    return file;
}

}  // namespace engine
