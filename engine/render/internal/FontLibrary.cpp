#include "engine/render/internal/FontLibrary.h"

#include <fontconfig/fontconfig.h>

#include <string>

#include "engine/platform/Log.h"

namespace engine {
namespace {

constexpr const char* kFamily = "DejaVu Sans";
constexpr int kOpeningSize = 32;

bool IsBold(FontStyle style) {
    return style == FontStyle::Bold || style == FontStyle::BoldAndItalic;
}

bool IsItalic(FontStyle style) {
    return style == FontStyle::Italic || style == FontStyle::BoldAndItalic;
}

// A font file for a style, and what SDL_ttf has to add because the file lacks it.
struct FontFile {
    std::string path;
    int syntheticStyle = TTF_STYLE_NORMAL;
};

int IntegerOf(FcPattern* pattern, const char* property) {
    int value = 0;
    FcPatternGetInteger(pattern, property, 0, &value);
    return value;
}

// What fontconfig picks for the family in that style; an empty path when it knows no font.
FontFile MatchFile(FontStyle style) {
    if (!FcInit()) return {};
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(kFamily));
    FcPatternAddInteger(pattern, FC_WEIGHT, IsBold(style) ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, IsItalic(style) ? FC_SLANT_OBLIQUE : FC_SLANT_ROMAN);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FontFile file;
    FcChar8* found = nullptr;
    if (match && FcPatternGetString(match, FC_FILE, 0, &found) == FcResultMatch) {
        file.path = reinterpret_cast<const char*>(found);
        if (IsBold(style) && IntegerOf(match, FC_WEIGHT) < FC_WEIGHT_DEMIBOLD)
            file.syntheticStyle |= TTF_STYLE_BOLD;
        if (IsItalic(style) && IntegerOf(match, FC_SLANT) == FC_SLANT_ROMAN)
            file.syntheticStyle |= TTF_STYLE_ITALIC;
    }
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return file;
}

TTF_Font* OpenStyle(FontStyle style) {
    const FontFile file = MatchFile(style);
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
        Log::Error(std::string("no text can be drawn: the font ") + kFamily +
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
