/*
 * Defines the game's two scenes by name; their objects are created from templates when a scene is
 * built.
 */
#include "Scripts/Launch/GameScenes.h"

#include "engine/core/Instantiate.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Log.h"
#include "engine/resources/ResourceStore.h"
#include "engine/resources/Template.h"

namespace {

void DefineFromTemplates(const std::string& name) {
    // The name is captured by copy because the builder runs after this call has returned.
    engine::SceneManager::Define(name, [name](engine::Scene&) {
        const auto roots = engine::ResourceStore::Shared().LoadAllTemplates("Scenes/" + name + "/");
        if (roots.empty()) engine::Log::Error("scene " + name + " has no objects");
        for (const auto& [file, root] : roots) engine::Instantiate(*root->Root());
    });
}

}  // namespace

void DefineScenes() {
    DefineFromTemplates(StartScene);
    // Must match Launch::EntryScene, which loads the scene by this name.
    DefineFromTemplates("Main");
}
