/*
 * Looks sprites up by name; the map's transparent comparison takes a string_view without building
 * a string.
 */
#include "engine/render/SpriteAtlas.h"

namespace engine {

SpriteAtlas::SpriteAtlas(std::string name, SpriteMap sprites)
    : name_(std::move(name)), sprites_(std::move(sprites)) {}

std::shared_ptr<Sprite> SpriteAtlas::Find(std::string_view spriteName) const {
    auto it = sprites_.find(spriteName);
    return it == sprites_.end() ? nullptr : it->second;
}

}  // namespace engine
