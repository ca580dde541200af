#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/resources/Asset.h"

namespace engine {
class SceneObject;
class Sprite;
class SoundClip;
class Template;
}  // namespace engine

// Raw loading from the engine's resource store: builds the path, checks the kind of what it
// found and reports failures. Keeps no state.
class ResourcesAssetFactory {
public:
    // Whatever is at the path; one error line when there is nothing.
    std::optional<engine::Asset> LoadAsset(const std::string& path);
    // "Audios/" + name, sound clips only; silent when there is none.
    std::shared_ptr<engine::SoundClip> LoadAudioClip(const std::string& name);
    // "Sprites/" + name, sprites only; silent when there is none.
    std::shared_ptr<engine::Sprite> LoadSprite(const std::string& name);
    // The template at the path `name`; one error line when it is missing or of another kind.
    std::shared_ptr<const engine::Template> LoadGameObject(const std::string& name);
    // A new copy of the template at the path, at the top of the scene; one error line when
    // there is nothing at the path.
    engine::SceneObject* InstantiateGameObject(const std::string& path);
    // InstantiateGameObject of "Effects/" + name, loaded afresh every call.
    engine::SceneObject* LoadEffect(const std::string& name);
};
