#pragma once

#include <SDL_render.h>

#include <glm/mat4x4.hpp>
#include <memory>

#include "engine/render/CanvasMapping.h"
#include "engine/render/Painter.h"
#include "engine/render/internal/OwnedTexture.h"

namespace engine {

class Transform;

// The painter of the frame's drawing: maps an object's local layout space through its world
// placement and the canvas mapping onto the target's pixels.
class SdlPainter final : public Painter {
public:
    // Clears the target for a new frame.
    void BeginFrame(RenderTarget& target, Color clearColor);
    // Draws from now on in the local space of the transform's object.
    void Place(const Transform& transform);

    float CanvasScale() const override { return mapping_.Scale(); }
    void DrawImage(const Image& image, PixelRect source, Rect area, Color tint) override;
    void FillRect(Rect area, Color color) override;
    void DrawText(std::shared_ptr<void>& cache, const TextLook& look, Rect box,
                  Color color) override;

private:
    SDL_FPoint ToScreen(float x, float y) const;
    void Copy(SDL_Texture& texture, const SDL_Rect* source, Rect area, Color tint);
    void CopyUpright(SDL_Texture& texture, const SDL_Rect* source, Rect area);
    void CopyTurned(SDL_Texture& texture, const SDL_Rect* source, Rect area);
    SDL_Texture* WhiteTexture();

    RenderTarget* target_ = nullptr;
    CanvasMapping mapping_{CanvasMapping::ReferenceSize};
    glm::mat4 world_{1};
    std::shared_ptr<OwnedTexture> white_;
};

}  // namespace engine
