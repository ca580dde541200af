#pragma once

#include <SDL_render.h>

#include <array>
#include <cstdint>

namespace engine {

class OwnedTexture;

// One textured rectangle of a frame, as it is handed to SDL. Two commands are equal when they
// would put the same pixels on the same picture.
struct DrawCommand {
    SDL_Texture* texture = nullptr;
    std::uint64_t textureSerial = 0;
    SDL_Rect source{};  // empty: the whole texture
    SDL_FRect target{};
    std::array<Uint8, 4> tint{255, 255, 255, 255};
    bool turned = false;
    double degrees = 0;
    SDL_RendererFlip flip = SDL_FLIP_NONE;

    DrawCommand(const OwnedTexture& texture, const SDL_Rect* source, SDL_FRect target,
                std::array<Uint8, 4> tint);
    DrawCommand() = default;

    void Issue(SDL_Renderer& renderer) const;
    friend bool operator==(const DrawCommand& a, const DrawCommand& b);
};

}  // namespace engine
