/*
 * Finds one bold font file, keeps it open through SDL_ttf and turns strings into coverage masks.
 * The constructor looks the file up and throws if it cannot be found or opened. text() calls
 * render() once for the plain glyphs and once per outline, then brings the layers to a common
 * frame, while advance() only measures. Both work on the same open font, whose size and outline
 * persist between calls.
 */
#include "FontLibrary.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>

namespace {

constexpr const char* kFallbackPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// Gives an empty string when the pipe cannot be opened. The format asks for the path alone,
// without a line break, so the output can be used as it is.
std::string askFontconfig() {
    std::unique_ptr<FILE, decltype(&pclose)> pipe(
        popen("fc-match -f '%{file}' 'DejaVu Sans:bold' 2>/dev/null", "r"), &pclose);
    if (!pipe) return {};
    std::string path;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe.get())) path += buffer;
    return path;
}

std::string fontPath() {
    // fontconfig substitutes silently when a family is missing, so insist on the real one.
    const std::string found = askFontconfig();
    // An empty answer fails the name test too, and the fixed path is tried next.
    if (found.find("DejaVuSans-Bold") != std::string::npos && std::filesystem::exists(found)) {
        return found;
    }
    if (std::filesystem::exists(kFallbackPath)) return kFallbackPath;
    throw std::runtime_error("DejaVu Sans Bold not found (install fonts-dejavu-core)");
}

}  // namespace

FontLibrary::FontLibrary() {
    if (TTF_Init() != 0) throw std::runtime_error(TTF_GetError());
    // The 64 is only a starting size, since render() and advance() set their own.
    font_ = TTF_OpenFont(fontPath().c_str(), 64);
    if (!font_) throw std::runtime_error(TTF_GetError());
}

FontLibrary::~FontLibrary() {
    // The font must be closed while SDL_ttf is still running.
    TTF_CloseFont(font_);
    TTF_Quit();
}

Mask FontLibrary::render(const std::string& text, int size, int outline) const {
    TTF_SetFontSize(font_, size);
    TTF_SetFontOutline(font_, outline);
    using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    SurfacePtr glyphs(TTF_RenderUTF8_Blended(font_, text.c_str(), SDL_Color{255, 255, 255, 255}),
                      &SDL_FreeSurface);
    if (!glyphs) throw std::runtime_error(TTF_GetError());
    // RGBA32 means the byte order r, g, b, a on any machine, which is why coverage can be read
    // from the fourth byte.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(glyphs.get(), SDL_PIXELFORMAT_RGBA32, 0),
                    &SDL_FreeSurface);
    Mask mask(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        // Rows may be padded, so step by pitch rather than by width times 4.
        const auto* row = static_cast<const Uint8*>(rgba->pixels) + std::size_t(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) mask.set(x, y, float(row[x * 4 + 3]) / 255.0f);
    }
    return mask;
}

int FontLibrary::advance(const std::string& text, int size) const {
    TTF_SetFontSize(font_, size);
    // An outline left over from an earlier render() would otherwise count towards the width.
    TTF_SetFontOutline(font_, 0);
    int width = 0;
    int height = 0;
    if (TTF_SizeUTF8(font_, text.c_str(), &width, &height) != 0)
        throw std::runtime_error(TTF_GetError());
    return width;
}

std::vector<Mask> FontLibrary::text(const std::string& text, int size,
                                    const std::vector<int>& outlines, Frame frame) const {
    const int widest = outlines.empty() ? 0 : *std::max_element(outlines.begin(), outlines.end());
    std::vector<Mask> layers;
    // An outlined render is larger by its outline on every side; line all up on the widest.
    const auto add = [&](int outline) {
        // With outlines 9 and 18 the plain layer gains an 18-pixel margin on each side, the first
        // outline 9, and the widest none.
        const Mask plain = render(text, size, outline);
        const int offset = widest - outline;
        layers.push_back(plain.cropped(-offset, -offset, plain.width() + 2 * offset,
                                       plain.height() + 2 * offset));
    };
    add(0);
    for (int outline : outlines) add(outline);
    if (frame == Frame::FullLine) return layers;
    // One box around the ink of all layers; trimming each layer to its own ink would lose their
    // alignment.
    Box ink = layers.front().inkBounds();
    for (const Mask& layer : layers) {
        const Box own = layer.inkBounds();
        ink = {std::min(ink.x0, own.x0), std::min(ink.y0, own.y0), std::max(ink.x1, own.x1),
               std::max(ink.y1, own.y1)};
    }
    for (Mask& layer : layers) {
        layer = layer.cropped(int(ink.x0), int(ink.y0), int(ink.width()), int(ink.height()));
    }
    return layers;
}
