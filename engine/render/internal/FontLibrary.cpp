#include "engine/render/internal/FontLibrary.h"

#include <string>

#include "engine/platform/Log.h"
#include "engine/render/internal/FontFiles.h"

namespace engine {
namespace {

constexpr int kOpeningSize = 32;

TTF_Font* OpenStyle(FontStyle style) {
    const FontFile file = FindFontFile(style);
    if (file.path.empty()) return nullptr;
    TTF_Font* font = TTF_OpenFont(file.path.c_str(), kOpeningSize);
    if (font) TTF_SetFontStyle(font, file.syntheticStyle);
    return font;
}

}  // namespace

FontLibrary& FontLibrary::Shared() {
    static FontLibrary* library = new FontLibrary;  // fonts stay open for the process
    return *library;
}

void FontLibrary::Load() {
    loaded_ = true;
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        Log::Error(std::string("no text can be drawn: ") + TTF_GetError());
        return;
    }
    for (std::size_t index = 0; index < faces_.size(); ++index) {
        faces_[index].font = OpenStyle(static_cast<FontStyle>(index));
        faces_[index].pixelSize = kOpeningSize;
    }
    if (!faces_[0].font)
        Log::Error(std::string("no text can be drawn: the font ") + kFontFamily +
                   " was not found (fonts-dejavu-core)");
}

TTF_Font* FontLibrary::Font(FontStyle style, int pixelSize) {
    if (!loaded_) Load();
    const auto index = static_cast<std::size_t>(style);
    // A style that failed to open falls back to the regular face.
    Face& face = faces_[index < faces_.size() && faces_[index].font ? index : 0];
    if (!face.font) return nullptr;
    if (face.pixelSize != pixelSize && TTF_SetFontSize(face.font, pixelSize) == 0)
        face.pixelSize = pixelSize;
    return face.font;
}

}  // namespace engine
