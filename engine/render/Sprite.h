#pragma once

#include <memory>
#include <string>

#include "engine/core/ComponentType.h"
#include "engine/resources/AssetKind.h"

namespace engine {

class Image;

// A rectangle of image pixels: x, y of the top-left corner, then width and height.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// The 9-slice border of a sprite in pixels: the margins that keep their size when the
// sprite is stretched. All zero for a sprite that scales as a whole.
struct SpriteBorder {
    int left = 0, bottom = 0, right = 0, top = 0;
    friend bool operator==(const SpriteBorder&, const SpriteBorder&) = default;
};

// A named part of an image, as the renderer draws it.
class Sprite {
public:
    Sprite(std::string name, std::shared_ptr<const Image> image, PixelRect rect,
           SpriteBorder border = {});

    const std::string& Name() const { return name_; }
    const std::shared_ptr<const Image>& GetImage() const { return image_; }
    const PixelRect& Rect() const { return rect_; }
    const SpriteBorder& Border() const { return border_; }
    bool IsSliced() const { return border_ != SpriteBorder{}; }

private:
    std::string name_;
    std::shared_ptr<const Image> image_;
    PixelRect rect_;
    SpriteBorder border_;
};

// Pictures (.png, a sprite of the whole image) and the sprites of atlases
// ("Texture/SpriteAltas/ui#button_green") as assets; see SpriteAssets.h.
template <>
struct AssetTraits<Sprite> {
    static const AssetKind& Kind();
};

// Sprite fields of components: copies share the sprite; a template names it by its asset
// path ("Sprites/bg"), by atlas and sprite name ("Texture/SpriteAltas/ui#button_green"),
// or gives null. Names are looked up in ResourceStore::Shared().
template <>
struct FieldTraits<std::shared_ptr<Sprite>> {
    static void Copy(std::shared_ptr<Sprite>& to, const std::shared_ptr<Sprite>& from,
                     const CloneMap&) {
        to = from;
    }
    static void Read(std::shared_ptr<Sprite>& to, const nlohmann::json& value,
                     TemplateContext& context);
};

}  // namespace engine
