#pragma once

#include <SDL_rect.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/internal/DrawCommand.h"
#include "engine/render/internal/OwnedTexture.h"

namespace engine {

class Image;

// Parts of images turned at the size they are shown, kept for renderers that draw on the CPU.
// There SDL turns a copy by resampling every pixel into pictures it makes for the call, which
// costs more than the rest of a frame of rolling chips; here a turned part is drawn as a plain
// copy of the nearest turn made in an earlier frame, if one is within MostError degrees, and a
// turn is made (as SDL makes it) only for an angle none is near. So a frame drawn once (a
// screenshot) looks exactly as SDL draws it, and a part that keeps turning uses the turns its
// earlier frames made.
// Turns not drawn for a while are let go, the least recently drawn first beyond the bound.
class TurnedSprites {
public:
    // Degrees a drawn turn may be from the angle asked for.
    static constexpr double MostError = 2.5;
    // Bytes of pixels kept at most by default: some 130 turns of a dozen parts of 120 pixels.
    static constexpr std::size_t DefaultBound = std::size_t{64} << 20;

    explicit TurnedSprites(std::size_t boundBytes = DefaultBound) : bound_(boundBytes) {}

    // Makes a turned command of the part of `original` (its source; `image` holds its pixels)
    // an upright copy of a turn at its shown size, on whole pixels. False, with the command
    // as it was, when SDL cannot make the turn.
    bool ToCopy(DrawCommand& command, const Image& image, const OwnedTexture& original,
                const RenderTarget& target);
    // Counts frames and lets go of the turns the last few seconds did not draw.
    void EndFrame();

    // The bytes of pixels the kept turns hold.
    std::size_t Bytes() const { return bytes_; }
    std::size_t TurnCount() const;

private:
    // One part at one shown size.
    struct Key {
        std::uint64_t texture;
        PixelRect part;
        int width, height;
        SDL_RendererFlip flip;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct Turn {
        double degrees = 0;
        std::shared_ptr<OwnedTexture> texture;
        // Where its pixels sit from the whole pixel SDL places the unturned part at.
        SDL_Rect place{};
        std::uint64_t madeFrame = 0, lastFrame = 0;
        std::size_t Bytes() const;
    };
    using Turns = std::vector<Turn>;

    // A turn made this frame serves only its own angle.
    Turn* Nearest(Turns& turns, double degrees) const;
    static bool Make(Turn& turn, const DrawCommand& command, const Image& image, PixelRect part,
                     const RenderTarget& target);
    // Lets go of the least recently drawn turns until `bytes` more fit the bound.
    void MakeRoom(std::size_t bytes);

    std::unordered_map<Key, Turns, KeyHash> entries_;
    std::size_t bound_;
    std::size_t bytes_ = 0;
    std::uint64_t frame_ = 0;
};

}  // namespace engine
