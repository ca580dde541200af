#pragma once

#include <memory>
#include <string>
#include <variant>

namespace engine {

class Template;
class SpriteAtlas;
class Sprite;
class SoundClip;

// The kinds of asset, in the order of Asset::Value.
enum class AssetKind { Text, Template, SpriteAtlas, Sprite, SoundClip };

// Whatever an untyped load found at a path, with its kind.
class Asset {
public:
    using Value =
        std::variant<std::string, std::shared_ptr<const Template>, std::shared_ptr<SpriteAtlas>,
                     std::shared_ptr<Sprite>, std::shared_ptr<SoundClip>>;

    explicit Asset(Value value) : value_(std::move(value)) {}

    AssetKind Kind() const { return static_cast<AssetKind>(value_.index()); }
    bool Is(AssetKind kind) const { return Kind() == kind; }

    // The asset when it is of that kind; nullptr otherwise.
    const std::string* AsText() const { return std::get_if<std::string>(&value_); }
    std::shared_ptr<const Template> AsTemplate() const { return As<const Template>(); }
    std::shared_ptr<SpriteAtlas> AsAtlas() const { return As<SpriteAtlas>(); }
    std::shared_ptr<Sprite> AsSprite() const { return As<Sprite>(); }
    std::shared_ptr<SoundClip> AsSoundClip() const { return As<SoundClip>(); }

private:
    template <class T>
    std::shared_ptr<T> As() const {
        const auto* held = std::get_if<std::shared_ptr<T>>(&value_);
        return held ? *held : nullptr;
    }

    Value value_;
};

}  // namespace engine
