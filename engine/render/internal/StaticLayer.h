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
// open with the same commands; anything else is drawn as it comes. Other renderers get every
// command as it comes.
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
    bool LayerFits() const;
    void Clear() const;
    // The held commands, from the start of the frame.
    void IssueHeld();
    void Remake(std::size_t length);

    RenderTarget* target_ = nullptr;
    bool keeping_ = false;
    std::array<Uint8, 4> clearColour_{};
    std::vector<DrawCommand> previous_, current_;
    // The commands the layer holds, after its clear.
    std::vector<DrawCommand> layered_;
    std::array<Uint8, 4> layerClearColour_{};
    std::shared_ptr<OwnedTexture> layer_;
    int layerWidth_ = 0, layerHeight_ = 0;
    // Commands are held back while they may still match the layer's.
    bool holding_ = false;
    std::size_t lastSettled_ = 0;
};

}  // namespace engine
