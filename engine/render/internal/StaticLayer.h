#pragma once

#include <SDL_render.h>

#include <array>
#include <memory>
#include <vector>

#include "engine/render/internal/DrawCommand.h"
#include "engine/render/internal/OwnedTexture.h"

namespace engine {

class RenderTarget;

// Hands a frame's commands to SDL. Where the CPU draws every pixel, the commands that open the
// frame and did not change for a while (the background, the container, what rests) are drawn
// once into a picture of the screen's size, which later frames copy in one go as long as they
// open with the same commands; anything else is drawn as it comes. The picture of a shorter
// opening is kept behind it, the last one made before it, so that a frame in which something
// of the longer one moves (a resting chip hit by another) starts from the shorter one rather
// than from nothing. Other renderers get every command as it comes.
class StaticLayer {
public:
    // Starts a frame on the target, cleared to the colour; `keep` false hands every command to
    // SDL as it comes on any renderer.
    void BeginFrame(RenderTarget& target, std::array<Uint8, 4> clearColour, bool keep);
    void Submit(const DrawCommand& command);
    // Everything submitted is handed to SDL; the layer is remade when the frame's opening
    // commands settled on a different length.
    void EndFrame();

private:
    // A picture of the screen's size and the commands drawn into it, after its clear.
    struct Layer {
        std::shared_ptr<OwnedTexture> picture;
        std::vector<DrawCommand> commands;
        std::array<Uint8, 4> clearColour{};
        int width = 0, height = 0;
    };

    bool Fits(const Layer& layer) const;
    // Whether the layer fits and its commands open the first `length` of `commands`.
    bool Opens(const Layer& layer, const std::vector<DrawCommand>& commands,
               std::size_t length) const;
    void Clear() const;
    // Copies the shallow layer when it opens the commands, else clears; the index of the
    // first command it does not hold.
    std::size_t StartFromShallow(const std::vector<DrawCommand>& commands,
                                 std::size_t length) const;
    // The held commands, from the start of the frame or of the shallow layer.
    void IssueHeld();
    void Remake(std::size_t length);

    RenderTarget* target_ = nullptr;
    bool keeping_ = false;
    std::array<Uint8, 4> clearColour_{};
    std::vector<DrawCommand> previous_, current_;
    Layer deep_, shallow_;
    // Commands are held back while they may still match the deep layer's.
    bool holding_ = false;
    std::size_t lastSettled_ = 0;
    int steadyFrames_ = 0;
};

}  // namespace engine
