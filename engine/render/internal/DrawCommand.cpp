/*
 * Records one textured rectangle as plain values, so that it can be issued to SDL later and
 * compared with another. The constructor copies what it needs from the texture's owner but does
 * not keep the texture alive, so the owner must last until Issue.
 */
#include "engine/render/internal/DrawCommand.h"

#include "engine/render/internal/OwnedTexture.h"

namespace engine {
namespace {

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

bool SameRect(const SDL_FRect& a, const SDL_FRect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

}  // namespace

DrawCommand::DrawCommand(const OwnedTexture& owned, const SDL_Rect* part, SDL_FRect onto,
                         std::array<Uint8, 4> colour)
    : texture(owned.Get()),
      textureSerial(owned.Serial()),
      source(part ? *part : SDL_Rect{}),
      target(onto),
      tint(colour) {}

void DrawCommand::Issue(SDL_Renderer& renderer) const {
    // Colour and alpha factors are state of the texture, not of the copy, so they are set each
    // time; otherwise a texture shared by two commands would keep the tint of the one before.
    SDL_SetTextureColorMod(texture, tint[0], tint[1], tint[2]);
    SDL_SetTextureAlphaMod(texture, tint[3]);
    // A width of zero stands for the whole texture, which SDL expects as a null rectangle.
    const SDL_Rect* part = source.w > 0 ? &source : nullptr;
    // The null centre makes SDL turn the picture about the middle of the target.
    if (turned)
        SDL_RenderCopyExF(&renderer, texture, part, &target, degrees, nullptr, flip);
    else
        SDL_RenderCopyF(&renderer, texture, part, &target);
}

// Compares serials and not texture pointers, since a new texture may get the address of a
// destroyed one.
bool operator==(const DrawCommand& a, const DrawCommand& b) {
    return a.textureSerial == b.textureSerial && SameRect(a.source, b.source) &&
           SameRect(a.target, b.target) && a.tint == b.tint && a.turned == b.turned &&
           a.degrees == b.degrees && a.flip == b.flip;
}

}  // namespace engine
