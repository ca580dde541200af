#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/resources/AssetKind.h"

namespace engine {

class Sprite;

// Sprites cut from one shared image, by name.
class SpriteAtlas {
public:
    using SpriteMap = std::map<std::string, std::shared_ptr<Sprite>, std::less<>>;

    SpriteAtlas(std::string name, SpriteMap sprites);

    const std::string& Name() const { return name_; }
    // The sprite of that name, or nullptr.
    std::shared_ptr<Sprite> Find(std::string_view spriteName) const;
    const SpriteMap& Sprites() const { return sprites_; }

private:
    std::string name_;
    SpriteMap sprites_;
};

// Atlases as assets (.json files with an "atlas" member); see SpriteAssets.h.
template <>
struct AssetTraits<SpriteAtlas> {
    static const AssetKind& Kind();
};

}  // namespace engine
