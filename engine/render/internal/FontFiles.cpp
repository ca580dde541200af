/*
 * Asks fontconfig for the file that best matches the text family in a given weight and slant, and
 * notes which of the two SDL_ttf must imitate because the match lacks it.
 */
#include "engine/render/internal/FontFiles.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

namespace engine {
namespace {

// Gives 0 when the pattern lacks the property, as the failed call leaves value alone.
int IntegerOf(FcPattern* pattern, const char* property) {
    int value = 0;
    FcPatternGetInteger(pattern, property, 0, &value);
    return value;
}

}  // namespace

// What fontconfig picks for the family in that style.
FontFile FindFontFile(FontStyle style) {
    if (!FcInit()) return {};
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(kFontFamily));
    FcPatternAddInteger(pattern, FC_WEIGHT, IsBold(style) ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, IsItalic(style) ? FC_SLANT_OBLIQUE : FC_SLANT_ROMAN);
    // FcFontMatch expects both substitutions to have been applied to the pattern: first the
    // configured rules, then the defaults.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FontFile file;
    FcChar8* found = nullptr;
    if (match && FcPatternGetString(match, FC_FILE, 0, &found) == FcResultMatch) {
        // The string belongs to match, so it is copied into the path before the pattern is
        // destroyed.
        file.path = reinterpret_cast<const char*>(found);
        // Bold asked for and a regular face found means bold is added; a face from demibold up
        // counts as bold enough.
        if (IsBold(style) && IntegerOf(match, FC_WEIGHT) < FC_WEIGHT_DEMIBOLD)
            file.syntheticStyle |= TTF_STYLE_BOLD;
        // An italic face serves as well as the oblique one asked for; only an upright one gets
        // slanted.
        if (IsItalic(style) && IntegerOf(match, FC_SLANT) == FC_SLANT_ROMAN)
            file.syntheticStyle |= TTF_STYLE_ITALIC;
    }
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return file;
}

}  // namespace engine
