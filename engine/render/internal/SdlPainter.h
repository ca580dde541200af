#pragma once

#include <SDL_render.h>

#include <glm/mat4x4.hpp>
#include <memory>

#include "engine/render/CanvasMapping.h"
#include "engine/render/Painter.h"
#include "engine/render/internal/DrawCommand.h"
#include "engine/render/internal/OwnedTexture.h"
#include "engine/render/internal/ScaledSprites.h"
#include "engine/render/internal/StaticLayer.h"
#include "engine/render/internal/TurnedSprites.h"

namespace engine {

class Transform;

// The painter of the frame's drawing: maps an object's local layout space through its world
// placement and the canvas mapping onto the target's pixels. Where the CPU draws, images are
// drawn from copies at the size they are shown (turned ones from turns made at that size, see
// TurnedSprites), and the frame's unchanged opening is copied from a layer (see StaticLayer).
class SdlPainter final : public Painter {
public:
    // Clears the target for a new frame.
    void BeginFrame(RenderTarget& target, Color clearColor);
    // Everything drawn since BeginFrame is handed to SDL (to be shown by Present).
    void EndFrame();
    // See Display::KeepDrawings.
    void KeepDrawings(bool keep) { keep_ = keep; }
    // Draws from now on in the local space of the transform's object.
    void Place(const Transform& transform);

    float CanvasScale() const override { return mapping_.Scale(); }
    void DrawImage(const Image& image, PixelRect source, Rect area, Color tint) override;
    void FillRect(Rect area, Color color) override;
    void DrawText(std::shared_ptr<void>& cache, const TextLook& look, Rect box,
                  Color color) override;

private:
    SDL_FPoint ToScreen(float x, float y) const;
    // `image`, when given, holds the texture's pixels, so that the part can be drawn from a
    // copy at its shown size.
    void Copy(const OwnedTexture& texture, const SDL_Rect* source, Rect area, Color tint,
              const Image* image = nullptr);
    DrawCommand Upright(const OwnedTexture& texture, const SDL_Rect* source, Rect area) const;
    DrawCommand Turned(const OwnedTexture& texture, const SDL_Rect* source, Rect area) const;
    void DrawAtShownSize(DrawCommand& command, const Image& image, const OwnedTexture& original);
    const OwnedTexture* WhiteTexture();

    RenderTarget* target_ = nullptr;
    bool keep_ = true;
    CanvasMapping mapping_{CanvasMapping::ReferenceSize};
    glm::mat4 world_{1};
    std::shared_ptr<OwnedTexture> white_;
    StaticLayer layer_;
    ScaledSprites scaled_;
    TurnedSprites turned_;
};

}  // namespace engine
