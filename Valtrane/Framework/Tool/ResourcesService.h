#pragma once

#include <map>
#include <memory>
#include <string>

#include "Valtrane/Framework/Singleton/MonoSingleton.h"
#include "Valtrane/Framework/Tool/ResourcesAssetFactory.h"

// Cached loading of effects, sound clips, sprites and templates by name: each name reaches
// the resource store at most once per lifetime of the service, failures included (a failure is
// remembered as nothing). Effects are handed out as fresh copies of a cached template.
class ResourcesService : public MonoSingleton<ResourcesService> {
public:
    bool Initialize() override;
    void UnInitialize() override;

    // A new copy of the effect template "Effects/" + name, owned by the caller; nullptr if none.
    engine::SceneObject* LoadEffect(const std::string& name);
    // The effect template "Effects/" + name itself; nullptr if none.
    std::shared_ptr<const engine::Template> LoadEffectTemplate(const std::string& name);
    std::shared_ptr<engine::SoundClip> LoadAudioClip(const std::string& name);
    std::shared_ptr<engine::Sprite> LoadSprite(const std::string& name);
    // The template at exactly this path (not a copy).
    std::shared_ptr<const engine::Template> LoadGameObject(const std::string& name);

private:
    template <class Value, class Load>
    static Value Cached(std::map<std::string, Value>& cache, const std::string& name, Load load);

    std::unique_ptr<ResourcesAssetFactory> mAssetFactory;
    std::map<std::string, std::shared_ptr<const engine::Template>> mEffects;
    std::map<std::string, std::shared_ptr<engine::SoundClip>> mAudioClips;
    std::map<std::string, std::shared_ptr<engine::Sprite>> mSprites;
    std::map<std::string, std::shared_ptr<const engine::Template>> mGameObjects;
};
