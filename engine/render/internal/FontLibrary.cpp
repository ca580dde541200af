#include "engine/render/internal/FontLibrary.h"

#include <string>

#include "engine/platform/Log.h"
#include "engine/render/internal/FontFiles.h"

namespace engine {
namespace {

constexpr int kOpeningSize = 32;
// Large enough that rounding the line skip up to whole pixels loses nothing that shows: exact
// for faces of 2048 units to the em (DejaVu's), under 1/2048 of the size for others.
constexpr int kMetricsSize = 2048;

TTF_Font* OpenStyle(FontStyle style) {
    const FontFile file = FindFontFile(style);
    if (file.path.empty()) return nullptr;
    TTF_Font* font = TTF_OpenFont(file.path.c_str(), kOpeningSize);
    if (font) TTF_SetFontStyle(font, file.syntheticStyle);
    return font;
}

float LineSkipPerPixel(TTF_Font& font) {
    if (TTF_SetFontSize(&font, kMetricsSize) != 0) return 0;
    const float skip = static_cast<float>(TTF_FontLineSkip(&font)) / kMetricsSize;
    TTF_SetFontSize(&font, kOpeningSize);
    return skip;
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
        Face& face = faces_[index];
        face.font = OpenStyle(static_cast<FontStyle>(index));
        face.pixelSize = kOpeningSize;
        if (face.font) face.lineSkipPerPixel = LineSkipPerPixel(*face.font);
    }
    if (!faces_[0].font)
        Log::Error(std::string("no text can be drawn: the font ") + kFontFamily +
                   " was not found (fonts-dejavu-core)");
}

FontLibrary::Face* FontLibrary::FaceOf(FontStyle style) {
    if (!loaded_) Load();
    const auto index = static_cast<std::size_t>(style);
    // A style that failed to open falls back to the regular face.
    Face& face = faces_[index < faces_.size() && faces_[index].font ? index : 0];
    return face.font ? &face : nullptr;
}

TTF_Font* FontLibrary::Font(FontStyle style, int pixelSize) {
    Face* face = FaceOf(style);
    if (!face) return nullptr;
    if (face->pixelSize != pixelSize && TTF_SetFontSize(face->font, pixelSize) == 0)
        face->pixelSize = pixelSize;
    return face->font;
}

float FontLibrary::LineSkip(FontStyle style, float pixelSize) {
    const Face* face = FaceOf(style);
    return face ? face->lineSkipPerPixel * pixelSize : 0;
}

}  // namespace engine
