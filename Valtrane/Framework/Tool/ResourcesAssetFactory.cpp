/*
 * Turns a name into a path under a fixed folder, asks the shared resource store for the asset, and
 * logs an error when the general loaders find nothing. The typed loaders for clips and sprites
 * return the store's answer unreported. Effects are built by InstantiateGameObject, which goes
 * through LoadAsset and copies the template's root into the scene.
 */
#include "Valtrane/Framework/Tool/ResourcesAssetFactory.h"

#include "Valtrane/Framework/Define/DefaultConst.h"
#include "engine/audio/SoundClip.h"
#include "engine/core/Instantiate.h"
#include "engine/platform/Log.h"
#include "engine/render/Sprite.h"
#include "engine/resources/ResourceStore.h"
#include "engine/resources/Template.h"

namespace {

void ReportMissing(const std::string& path) {
    engine::Log::Error("无法加载资源，路径:" + path);
}

}  // namespace

std::optional<engine::Asset> ResourcesAssetFactory::LoadAsset(const std::string& path) {
    std::optional<engine::Asset> asset = engine::ResourceStore::Shared().LoadAny(path);
    if (!asset) ReportMissing(path);
    return asset;
}

std::shared_ptr<engine::SoundClip> ResourcesAssetFactory::LoadAudioClip(const std::string& name) {
    return engine::ResourceStore::Shared().Load<engine::SoundClip>(DefaultConst::AudioPath + name);
}

std::shared_ptr<engine::Sprite> ResourcesAssetFactory::LoadSprite(const std::string& name) {
    return engine::ResourceStore::Shared().Load<engine::Sprite>(DefaultConst::SpritePath + name);
}

// Calls the store directly instead of LoadAsset, which has its own report: one check then covers
// both a missing asset and one of another kind, and logs a single line.
std::shared_ptr<const engine::Template> ResourcesAssetFactory::LoadGameObject(
    const std::string& name) {
    std::optional<engine::Asset> asset = engine::ResourceStore::Shared().LoadAny(name);
    std::shared_ptr<const engine::Template> loaded = asset ? asset->AsTemplate() : nullptr;
    if (!loaded) ReportMissing(name);
    return loaded;
}

engine::SceneObject* ResourcesAssetFactory::InstantiateGameObject(const std::string& path) {
    std::optional<engine::Asset> asset = LoadAsset(path);
    // An asset that is not a template also ends as nullptr, but without a log line, since
    // LoadAsset reports only an empty path.
    std::shared_ptr<const engine::Template> loaded = asset ? asset->AsTemplate() : nullptr;
    return loaded ? engine::Instantiate(*loaded->Root()) : nullptr;
}

engine::SceneObject* ResourcesAssetFactory::LoadEffect(const std::string& name) {
    return InstantiateGameObject(DefaultConst::EffectPath + name);
}
