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

// SDL's software renderer cuts a copy's place and its size down to whole pixels, each on its
// own, so two copies that meet within a pixel (the parts of a sliced image) could leave a
// column of background between them; edges rounded to the nearest pixel meet exactly.
SDL_FRect OnWholePixels(SDL_FRect rect) {
    const float left = std::round(rect.x), top = std::round(rect.y);
    return {left, top, std::round(rect.x + rect.w) - left, std::round(rect.y + rect.h) - top};
}

}  // namespace

void SdlPainter::BeginFrame(RenderTarget& target, Color clearColor) {
    target_ = &target;
    int width = 0, height = 0;
    target.PixelSize(width, height);
    mapping_ = CanvasMapping(Vec2(width, height));
    layer_.BeginFrame(target,
                      {Channel(clearColor.r), Channel(clearColor.g), Channel(clearColor.b),
                       Channel(clearColor.a)},
                      keep_);
}

void SdlPainter::EndFrame() {
    layer_.EndFrame();
    scaled_.EndFrame();
    turned_.EndFrame();
}

void SdlPainter::Place(const Transform& transform) {
    world_ = transform.LocalToWorld();
}

void SdlPainter::DrawImage(const Image& image, PixelRect source, Rect area, Color tint) {
    if (const OwnedTexture* texture = OwnedTexture::Of(image, *target_)) {
        const SDL_Rect part{source.x, source.y, source.w, source.h};
        Copy(*texture, &part, area, tint, &image);
    }
}

void SdlPainter::FillRect(Rect area, Color color) {
    if (const OwnedTexture* texture = WhiteTexture()) Copy(*texture, nullptr, area, color);
}

void SdlPainter::DrawText(std::shared_ptr<void>& cache, const TextLook& look, Rect box,
                          Color color) {
    const PixelLook pixels = PixelLook::Of(look, CanvasScale(), Vec2(box.width, box.height));
    const RenderedText& text = RenderedText::Update(cache, look, pixels, *target_);
    if (!text.Texture()) return;
    const Vec2 size = Vec2(text.Width(), text.Height()) / CanvasScale();
    const Rect place = PlaceInBox(look.alignment, box, size);
    const std::array<Uint8, 4> tint{Channel(color.r), Channel(color.g), Channel(color.b),
                                    Channel(color.a)};
    const OwnedTexture* tinted = keep_ && tint != std::array<Uint8, 4>{255, 255, 255, 255}
                                     ? text.Tinted(tint, *target_)
                                     : nullptr;
    if (tinted) return Copy(*tinted, nullptr, place, Color{1, 1, 1, 1});
    Copy(*text.Texture(), nullptr, place, color);
}

SDL_FPoint SdlPainter::ToScreen(float x, float y) const {
    const Vec2 pixel = mapping_.CanvasToScreen(Vec2(world_ * glm::vec4(x, y, 0, 1)));
    return {pixel.x, pixel.y};
}

void SdlPainter::Copy(const OwnedTexture& texture, const SDL_Rect* source, Rect area, Color tint,
                      const Image* image) {
    if (area.width <= 0 || area.height <= 0 || tint.a <= 0) return;
    const bool upright =
        world_[0][1] == 0 && world_[1][0] == 0 && world_[0][0] > 0 && world_[1][1] > 0;
    DrawCommand command = upright ? Upright(texture, source, area) : Turned(texture, source, area);
    command.tint = {Channel(tint.r), Channel(tint.g), Channel(tint.b), Channel(tint.a)};
    if (image && keep_ && target_->DrawsOnCpu()) DrawAtShownSize(command, *image, texture);
    layer_.Submit(command);
}

// Much cheaper than a turned copy for the software renderer.
DrawCommand SdlPainter::Upright(const OwnedTexture& texture, const SDL_Rect* source,
                                Rect area) const {
    const SDL_FPoint topLeft = ToScreen(area.x, area.y + area.height);
    const SDL_FPoint bottomRight = ToScreen(area.x + area.width, area.y);
    SDL_FRect target{topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
    int width = 0, height = 0;
    if (source)
        width = source->w, height = source->h;
    else
        SDL_QueryTexture(texture.Get(), nullptr, nullptr, &width, &height);
    // A copy at its own size goes onto whole pixels, so that it stays sharp (texts do).
    if (std::lround(target.w) == width && std::lround(target.h) == height)
        target = {std::round(target.x), std::round(target.y), static_cast<float>(width),
                  static_cast<float>(height)};
    else if (target_->DrawsOnCpu())
        target = OnWholePixels(target);
    return DrawCommand(texture, source, target, {});
}

// Turned about its centre, and mirrored when the placement mirrors.
DrawCommand SdlPainter::Turned(const OwnedTexture& texture, const SDL_Rect* source,
                               Rect area) const {
    const Vec2 xAxis{world_[0]}, yAxis{world_[1]};
    const SDL_FPoint centre = ToScreen(area.x + area.width / 2, area.y + area.height / 2);
    const float width = glm::length(xAxis) * area.width * mapping_.Scale();
    const float height = glm::length(yAxis) * area.height * mapping_.Scale();
    DrawCommand command(texture, source,
                        {centre.x - width / 2, centre.y - height / 2, width, height}, {});
    command.turned = true;
    // The turn of the local y axis; the screen's y points down, so SDL turns the other way.
    command.degrees = -glm::degrees(std::atan2(-yAxis.x, yAxis.y));
    command.flip = xAxis.x * yAxis.y - xAxis.y * yAxis.x < 0 ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
    return command;
}

// SDL draws into whole pixels, cutting the target's size down to them; a copy of the part at
// that size is then drawn without resampling, and a turned one from a turn made at that size.
void SdlPainter::DrawAtShownSize(DrawCommand& command, const Image& image,
                                 const OwnedTexture& original) {
    if (command.turned && turned_.ToCopy(command, image, original, *target_)) return;
    const int width = static_cast<int>(command.target.w);
    const int height = static_cast<int>(command.target.h);
    const PixelRect part{command.source.x, command.source.y, command.source.w, command.source.h};
    if (width <= 0 || height <= 0 || (!command.turned && width == part.w && height == part.h))
        return;
    const OwnedTexture* shown = scaled_.Get(image, original, part, width, height, *target_);
    if (!shown) return;
    command.texture = shown->Get();
    command.textureSerial = shown->Serial();
    command.source = {};
}

const OwnedTexture* SdlPainter::WhiteTexture() {
    if (!white_ || !white_->BelongsTo(*target_)) {
        const std::uint32_t white = 0xFFFFFFFFu;
        white_ = OwnedTexture::FromPixels(*target_, 1, 1, &white);
    }
    return white_.get();
}

}  // namespace engine
