#include "engine/render/internal/SdlPainter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Transform.h"
#include "engine/render/internal/RenderedText.h"

namespace engine {
namespace {

Uint8 Channel(float value) {
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
}

// Where a text's pixels sit in its box, by the alignment's column and row.
Rect PlaceInBox(TextAnchor alignment, Rect box, Vec2 size) {
    const int column = static_cast<int>(alignment) % 3;
    const int row = static_cast<int>(alignment) / 3;
    const float x = box.x + (box.width - size.x) * 0.5f * static_cast<float>(column);
    // Rows count from the top; y grows upwards.
    const float y = box.y + (box.height - size.y) * (1 - 0.5f * static_cast<float>(row));
    return {x, y, size.x, size.y};
}

}  // namespace

void SdlPainter::BeginFrame(RenderTarget& target, Color clearColor) {
    target_ = &target;
    int width = 0, height = 0;
    target.PixelSize(width, height);
    mapping_ = CanvasMapping(Vec2(width, height));
    SDL_Renderer* renderer = target.Renderer();
    SDL_SetRenderDrawColor(renderer, Channel(clearColor.r), Channel(clearColor.g),
                           Channel(clearColor.b), Channel(clearColor.a));
    SDL_RenderClear(renderer);
}

void SdlPainter::Place(const Transform& transform) {
    world_ = transform.LocalToWorld();
}

void SdlPainter::DrawImage(const Image& image, PixelRect source, Rect area, Color tint) {
    if (SDL_Texture* texture = OwnedTexture::Of(image, *target_)) {
        const SDL_Rect part{source.x, source.y, source.w, source.h};
        Copy(*texture, &part, area, tint);
    }
}

void SdlPainter::FillRect(Rect area, Color color) {
    if (SDL_Texture* texture = WhiteTexture()) Copy(*texture, nullptr, area, color);
}

void SdlPainter::DrawText(std::shared_ptr<void>& cache, const TextLook& look, Rect box,
                          Color color) {
    const PixelLook pixels = PixelLook::Of(look, CanvasScale(), Vec2(box.width, box.height));
    const RenderedText& text = RenderedText::Update(cache, look, pixels, *target_);
    if (!text.Texture()) return;
    const Vec2 size = Vec2(text.Width(), text.Height()) / CanvasScale();
    Copy(*text.Texture(), nullptr, PlaceInBox(look.alignment, box, size), color);
}

SDL_FPoint SdlPainter::ToScreen(float x, float y) const {
    const Vec2 pixel = mapping_.CanvasToScreen(Vec2(world_ * glm::vec4(x, y, 0, 1)));
    return {pixel.x, pixel.y};
}

void SdlPainter::Copy(SDL_Texture& texture, const SDL_Rect* source, Rect area, Color tint) {
    if (area.width <= 0 || area.height <= 0 || tint.a <= 0) return;
    SDL_SetTextureColorMod(&texture, Channel(tint.r), Channel(tint.g), Channel(tint.b));
    SDL_SetTextureAlphaMod(&texture, Channel(tint.a));
    const bool upright =
        world_[0][1] == 0 && world_[1][0] == 0 && world_[0][0] > 0 && world_[1][1] > 0;
    if (upright)
        CopyUpright(texture, source, area);
    else
        CopyTurned(texture, source, area);
}

// Much cheaper than a turned copy for the software renderer.
void SdlPainter::CopyUpright(SDL_Texture& texture, const SDL_Rect* source, Rect area) {
    const SDL_FPoint topLeft = ToScreen(area.x, area.y + area.height);
    const SDL_FPoint bottomRight = ToScreen(area.x + area.width, area.y);
    SDL_FRect target{topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
    int width = 0, height = 0;
    if (source)
        width = source->w, height = source->h;
    else
        SDL_QueryTexture(&texture, nullptr, nullptr, &width, &height);
    // A copy at its own size goes onto whole pixels, so that it stays sharp (texts do).
    if (std::lround(target.w) == width && std::lround(target.h) == height)
        target = {std::round(target.x), std::round(target.y), static_cast<float>(width),
                  static_cast<float>(height)};
    SDL_RenderCopyF(target_->Renderer(), &texture, source, &target);
}

// Turned about its centre, and mirrored when the placement mirrors.
void SdlPainter::CopyTurned(SDL_Texture& texture, const SDL_Rect* source, Rect area) {
    const Vec2 xAxis{world_[0]}, yAxis{world_[1]};
    const SDL_FPoint centre = ToScreen(area.x + area.width / 2, area.y + area.height / 2);
    const float width = glm::length(xAxis) * area.width * mapping_.Scale();
    const float height = glm::length(yAxis) * area.height * mapping_.Scale();
    const SDL_FRect target{centre.x - width / 2, centre.y - height / 2, width, height};
    const bool mirrored = xAxis.x * yAxis.y - xAxis.y * yAxis.x < 0;
    // The turn of the local y axis; the screen's y points down, so SDL turns the other way.
    const double degrees = -glm::degrees(std::atan2(-yAxis.x, yAxis.y));
    SDL_RenderCopyExF(target_->Renderer(), &texture, source, &target, degrees, nullptr,
                      mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

SDL_Texture* SdlPainter::WhiteTexture() {
    if (!white_ || !white_->BelongsTo(*target_)) {
        const std::uint32_t white = 0xFFFFFFFFu;
        white_ = OwnedTexture::FromPixels(*target_, 1, 1, &white);
    }
    return white_ ? white_->Get() : nullptr;
}

}  // namespace engine
