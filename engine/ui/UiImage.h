#pragma once

#include <memory>

#include "engine/ui/Graphic.h"

namespace engine {

class Sprite;

// Codes as UI toolkits number them, so that templates can give them as numbers.
enum class ImageType { Simple = 0, Sliced = 1, Filled = 3 };

// A sprite drawn over the object's rectangle (templates call it "Image"; engine::Image is
// the pixels of a picture). One sprite pixel is one layout unit, so sliced borders keep
// their size at the canvas scale. Without a sprite the rectangle is filled with the colour.
//  - Simple: the sprite stretched over the rectangle, or with preserveAspect as large as
//    fits it, centred; with cropToFill its middle cut to the rectangle's proportions fills it
//    (a backdrop keeps its shape on any screen).
//  - Sliced: the sprite's 9-slice border keeps its size (shrunk only when the rectangle is
//    smaller than the borders); the middle stretches.
//  - Filled: the left part of the sprite, fillAmount (0..1) of its width.
class UiImage final : public Graphic {
public:
    const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    ImageType Type() const { return type_; }
    void SetType(ImageType type) { type_ = type; }
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool preserve) { preserveAspect_ = preserve; }
    bool CropToFill() const { return cropToFill_; }
    void SetCropToFill(bool crop) { cropToFill_ = crop; }

    // Makes the rectangle as large as the sprite's pixels (anchors together at the lower
    // anchor). Needs a sprite and a LayoutRect.
    void SetNativeSize();

    void Draw(Painter& painter, const GraphicPass& pass) const override;

private:
    friend struct UiFields;
    void DrawSliced(Painter& painter, Rect area, Color color) const;

    std::shared_ptr<Sprite> sprite_;
    ImageType type_ = ImageType::Simple;
    float fillAmount_ = 1;
    bool preserveAspect_ = false;
    bool cropToFill_ = false;
};

}  // namespace engine
