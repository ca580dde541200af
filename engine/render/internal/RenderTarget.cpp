#include "engine/render/internal/RenderTarget.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/platform/FileKind.h"
#include "engine/platform/Log.h"
#include "engine/render/Display.h"
#include "engine/render/Image.h"

namespace engine {
namespace {

constexpr Uint32 kWindowFlags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;

void ReportFailure(const char* what) {
    Log::Error(std::string(what) + ": " + SDL_GetError());
}

// An OpenGL renderer whose rasterizer runs on the CPU (Mesa's llvmpipe, softpipe or swrast on
// a machine without GPU drivers).
bool RasterizesOnCpu(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0)
        return false;
    using GetString = const unsigned char* (*)(unsigned);
    auto* getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned kRendererName = 0x1F01;  // GL_RENDERER
    const auto* name =
        getString ? reinterpret_cast<const char*>(getString(kRendererName)) : nullptr;
    if (!name) return false;
    for (const char* rasterizer : {"llvmpipe", "softpipe", "swrast"})
        if (std::strstr(name, rasterizer)) return true;
    return false;
}

// Where the CPU draws anyway, SDL's software renderer keeps drawings from frame to frame
// (see Display::KeepDrawings), which a GPU renderer on a CPU rasterizer cannot; its frames are
// shown through the window's own framebuffer rather than through that rasterizer again.
SDL_Renderer* MakeWindowRenderer(SDL_Window* window) {
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (renderer && RasterizesOnCpu(renderer)) {
        SDL_DestroyRenderer(renderer);
        renderer = nullptr;
    }
    return renderer ? renderer : SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

// How far two spans [start, start + length) overlap. In 64 bits: a kept place near the int
// limits plus the window's size must not wrap round onto a screen, as SDL_IntersectRect does.
std::int64_t Overlap(std::int64_t start, std::int64_t length, std::int64_t otherStart,
                     std::int64_t otherLength) {
    return std::min(start + length, otherStart + otherLength) - std::max(start, otherStart);
}

// Whether the top strip of a window there (where its title bar is grabbed) lies on a screen.
bool TopIsOnAScreen(const WindowPlacement& placement) {
    constexpr int kTitleHeight = 32;
    constexpr int kGrabWidth = 64;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect bounds;
        if (SDL_GetDisplayUsableBounds(i, &bounds) == 0 &&
            Overlap(placement.x, placement.width, bounds.x, bounds.w) >= kGrabWidth &&
            Overlap(placement.y, kTitleHeight, bounds.y, bounds.h) > 0)
            return true;
    }
    return false;
}

// The PNG in memory, so that every failure to write it is seen when the bytes go to the file
// (the image library does not report a failed write to some files, such as a full disk).
std::string EncodePng(const Image& image, std::vector<unsigned char>& png) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(image.Pixels().data()), image.Width(), image.Height(), 32,
        image.Width() * 4, SDL_PIXELFORMAT_RGBA32);
    // Stored without compression, the image takes its pixels, a byte a row, and a little more.
    const std::size_t raw = image.Pixels().size() + static_cast<std::size_t>(image.Height());
    png.resize(raw + raw / 100 + 4096);
    SDL_RWops* memory = surface ? SDL_RWFromMem(png.data(), static_cast<int>(png.size())) : nullptr;
    const bool encoded = memory && IMG_SavePNG_RW(surface, memory, 0) == 0;
    const Sint64 size = memory ? SDL_RWtell(memory) : 0;
    if (memory) SDL_RWclose(memory);
    SDL_FreeSurface(surface);
    if (!encoded || size <= 0) return SDL_GetError();
    png.resize(static_cast<std::size_t>(size));
    return {};
}

std::string WriteWholeFile(const std::string& path, const std::vector<unsigned char>& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return std::strerror(errno);
    const bool written =
        std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0;
    const int writeError = errno;
    const bool closed = std::fclose(file) == 0;
    if (!written) return std::strerror(writeError);
    if (!closed) return std::strerror(errno);
    return {};
}

}  // namespace

RenderTarget::RenderTarget(SDL_Window* window, SDL_Surface* surface, SDL_Renderer* renderer)
    : window_(window), surface_(surface), renderer_(renderer) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0)
        drawsOnCpu_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

int RenderTarget::RefreshRate() const {
    SDL_DisplayMode mode;
    if (!window_ || SDL_GetWindowDisplayMode(window_, &mode) != 0) return 0;
    return mode.refresh_rate;
}

Uint32 RenderTarget::PixelFormat() const {
    return surface_ ? surface_->format->format : SDL_GetWindowPixelFormat(window_);
}

std::unique_ptr<RenderTarget> RenderTarget::OpenWindow(const WindowPlacement& placement) {
    const bool placed = placement.placed && TopIsOnAScreen(placement);
    const int x = placed ? placement.x : SDL_WINDOWPOS_CENTERED;
    const int y = placed ? placement.y : SDL_WINDOWPOS_CENTERED;
    SDL_Window* window = SDL_CreateWindow("Tumbrelix", x, y, placement.width, placement.height,
                                          placement.fixedPixels ? 0 : kWindowFlags);
    if (!window) {
        ReportFailure("no window");
        return nullptr;
    }
    SDL_Renderer* renderer = MakeWindowRenderer(window);
    if (!renderer) {
        ReportFailure("no renderer for the window");
        SDL_DestroyWindow(window);
        return nullptr;
    }
    return std::unique_ptr<RenderTarget>(new RenderTarget(window, nullptr, renderer));
}

std::unique_ptr<RenderTarget> RenderTarget::OpenOffscreen(int width, int height) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        ReportFailure("no off-screen picture");
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        ReportFailure("no off-screen renderer");
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<RenderTarget>(new RenderTarget(nullptr, surface, renderer));
}

RenderTarget::~RenderTarget() {
    life_.reset();
    SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
}

void RenderTarget::SetFixedSize(int width, int height) {
    fixedWidth_ = width;
    fixedHeight_ = height;
    SDL_RenderSetLogicalSize(renderer_, width, height);
}

void RenderTarget::PixelSize(int& width, int& height) const {
    if (fixedWidth_ > 0 && fixedHeight_ > 0) {
        width = fixedWidth_;
        height = fixedHeight_;
        return;
    }
    if (SDL_GetRendererOutputSize(renderer_, &width, &height) == 0) return;
    width = surface_ ? surface_->w : 0;
    height = surface_ ? surface_->h : 0;
}

std::shared_ptr<Image> RenderTarget::ReadPixels() const {
    // A fixed size is read as the window shows it, bars and all.
    if (fixedWidth_ > 0) SDL_RenderSetLogicalSize(renderer_, 0, 0);
    int width = 0, height = 0;
    if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) PixelSize(width, height);
    std::shared_ptr<Image> picture = ReadOutput(width, height);
    if (fixedWidth_ > 0) SDL_RenderSetLogicalSize(renderer_, fixedWidth_, fixedHeight_);
    return picture;
}

std::shared_ptr<Image> RenderTarget::ReadOutput(int width, int height) const {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), width * 4) !=
        0) {
        ReportFailure("the screen cannot be read");
        return nullptr;
    }
    return std::make_shared<Image>(width, height, std::move(rgba));
}

void RenderTarget::RequestScreenshot(std::string path) {
    pendingScreenshot_ = std::move(path);
    screenshotWritten_ = false;
}

void RenderTarget::Present() {
    if (!pendingScreenshot_.empty()) {
        const std::shared_ptr<Image> picture = ReadPixels();
        screenshotWritten_ = picture && WritePng(*picture, pendingScreenshot_);
        pendingScreenshot_.clear();
    }
    // Off-screen too: presenting carries out the frame's queued drawing.
    SDL_RenderPresent(renderer_);
}

bool WritePng(const Image& image, const std::string& path) {
    std::string problem;
    if (std::string kind = NonFileKind(path); !kind.empty())
        problem = "it is " + kind + ", not a regular file";
    std::vector<unsigned char> png;
    if (problem.empty()) problem = EncodePng(image, png);
    if (problem.empty()) problem = WriteWholeFile(path, png);
    if (!problem.empty()) Log::Error("screenshot " + path + " not written: " + problem);
    return problem.empty();
}

}  // namespace engine
