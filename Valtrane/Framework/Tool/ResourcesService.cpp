/*
 * Answers repeated requests for an asset from one map per kind and passes only the first request
 * for a name on to the asset factory. Initialize has to run before the first load, because a cache
 * miss dereferences the factory it creates. UnInitialize drops the cached references, so later
 * requests load again.
 */
#include "Valtrane/Framework/Tool/ResourcesService.h"

#include "Valtrane/Framework/Define/DefaultConst.h"
#include "engine/core/Instantiate.h"
#include "engine/resources/Template.h"

bool ResourcesService::Initialize() {
    mAssetFactory = std::make_unique<ResourcesAssetFactory>();
    return true;
}

void ResourcesService::UnInitialize() {
    mEffects.clear();
    mAudioClips.clear();
    mSprites.clear();
    mGameObjects.clear();
}

template <class Value, class Load>
Value ResourcesService::Cached(std::map<std::string, Value>& cache, const std::string& name,
                               Load load) {
    // The test is for the key, not the value, so a stored nullptr counts as a hit and a failed
    // load is not repeated.
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    Value loaded = load();
    cache.emplace(name, loaded);
    return loaded;
}

engine::SceneObject* ResourcesService::LoadEffect(const std::string& name) {
    std::shared_ptr<const engine::Template> effect = LoadEffectTemplate(name);
    return effect ? engine::Instantiate(*effect->Root()) : nullptr;
}

std::shared_ptr<const engine::Template> ResourcesService::LoadEffectTemplate(
    const std::string& name) {
    // The template is cached rather than a copy, so LoadEffect can instantiate a separate object
    // from it on each call.
    return Cached(mEffects, name, [&] {
        std::optional<engine::Asset> asset =
            mAssetFactory->LoadAsset(DefaultConst::EffectPath + name);
        return asset ? asset->AsTemplate() : nullptr;
    });
}

std::shared_ptr<engine::SoundClip> ResourcesService::LoadAudioClip(const std::string& name) {
    return Cached(mAudioClips, name, [&] { return mAssetFactory->LoadAudioClip(name); });
}

std::shared_ptr<engine::Sprite> ResourcesService::LoadSprite(const std::string& name) {
    return Cached(mSprites, name, [&] { return mAssetFactory->LoadSprite(name); });
}

std::shared_ptr<const engine::Template> ResourcesService::LoadGameObject(const std::string& name) {
    return Cached(mGameObjects, name, [&] { return mAssetFactory->LoadGameObject(name); });
}
