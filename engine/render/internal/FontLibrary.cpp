/*
 * Finds the font files once, on first need, and keeps a bounded set of opened fonts. Requests pass
 * through FaceOf, which triggers the loading and replaces a style without a face by the regular
 * one. Font then searches the open fonts and calls Open on a miss, while LineSkip needs only the
 * ratio measured at loading.
 */
#include "engine/render/internal/FontLibrary.h"

#include <algorithm>
#include <string>

#include "engine/platform/Log.h"

namespace engine {
namespace {

// Large enough that rounding the line skip up to whole pixels loses nothing that shows: exact
// for faces of 2048 units to the em (DejaVu's), under 1/2048 of the size for others.
constexpr int kMetricsSize = 2048;

TTF_Font* OpenFile(const FontFile& file, int pixelSize) {
    TTF_Font* font = TTF_OpenFont(file.path.c_str(), pixelSize);
    if (font) TTF_SetFontStyle(font, file.syntheticStyle);
    return font;
}

}  // namespace

FontLibrary& FontLibrary::Shared() {
    static FontLibrary* library = new FontLibrary;  // fonts stay open for the process
    return *library;
}

void FontLibrary::Load() {
    // Set before anything can fail, so a failed start is logged once and not tried again for each
    // text.
    loaded_ = true;
    open_.reserve(kMaxOpenFonts);
    // On failure the faces keep their empty paths, which FaceOf reports as no font.
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        Log::Error(std::string("no text can be drawn: ") + TTF_GetError());
        return;
    }
    // The index doubles as the FontStyle value, so faces_ must keep the order of that enum.
    for (std::size_t index = 0; index < faces_.size(); ++index) {
        Face& face = faces_[index];
        face.file = FindFontFile(static_cast<FontStyle>(index));
        if (face.file.path.empty()) continue;
        TTF_Font* metrics = OpenFile(face.file, kMetricsSize);
        if (!metrics) {
            // An empty path is the one mark of a missing face, so a file that will not open is
            // treated like one not found.
            face.file.path.clear();
            continue;
        }
        // If the skip measured at 2048 were 2384, the ratio would be about 1.164, and a 14 pixel
        // text would get lines about 16.3 pixels apart.
        face.lineSkipPerPixel = static_cast<float>(TTF_FontLineSkip(metrics)) / kMetricsSize;
        TTF_CloseFont(metrics);
    }
    if (faces_[0].file.path.empty())
        Log::Error(std::string("no text can be drawn: the font ") + kFontFamily +
                   " was not found (fonts-dejavu-core)");
}

// Changes the caller's style to the one really used, so that Font stores and finds a replaced
// style under Normal and does not open the same file twice. A number outside the enum also becomes
// Normal.
const FontLibrary::Face* FontLibrary::FaceOf(FontStyle& style) {
    if (!loaded_) Load();
    const auto index = static_cast<std::size_t>(style);
    if (index >= faces_.size() || faces_[index].file.path.empty()) style = FontStyle::Normal;
    const Face& face = faces_[static_cast<std::size_t>(style)];
    return face.file.path.empty() ? nullptr : &face;
}

bool FontLibrary::HasFonts() {
    FontStyle style = FontStyle::Normal;
    return FaceOf(style) != nullptr;
}

TTF_Font* FontLibrary::Font(FontStyle style, int pixelSize) {
    if (!FaceOf(style)) return nullptr;
    // Serves as a clock: a higher count means a more recent use, and Open closes the font with the
    // lowest.
    ++uses_;
    for (Opened& opened : open_)
        if (opened.style == style && opened.pixelSize == pixelSize) {
            opened.lastUse = uses_;
            return opened.font;
        }
    return Open(style, pixelSize);
}

// Expects a style that FaceOf has already settled. The new font is opened before the oldest is
// closed, so a failed opening costs no font that is in use; for a moment one more than the limit
// is open.
TTF_Font* FontLibrary::Open(FontStyle style, int pixelSize) {
    TTF_Font* font = OpenFile(faces_[static_cast<std::size_t>(style)].file, pixelSize);
    if (!font) return nullptr;
    ++openings_;
    if (open_.size() == kMaxOpenFonts) {
        const auto oldest = std::min_element(
            open_.begin(), open_.end(),
            [](const Opened& a, const Opened& b) { return a.lastUse < b.lastUse; });
        // The slot is overwritten in place, so a pointer to the closed font held by a caller is no
        // longer valid.
        TTF_CloseFont(oldest->font);
        *oldest = {font, style, pixelSize, uses_};
    } else {
        open_.push_back({font, style, pixelSize, uses_});
    }
    return font;
}

float FontLibrary::LineSkip(FontStyle style, float pixelSize) {
    const Face* face = FaceOf(style);
    return face ? face->lineSkipPerPixel * pixelSize : 0;
}

}  // namespace engine
