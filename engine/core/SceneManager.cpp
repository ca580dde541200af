/*
 * Builds scenes from named builders and swaps them in as the active scene, beside a kept scene
 * that a swap leaves alone. Load builds and switches within one call. LoadAsync only records a
 * request, which Update later builds, holds until activation is allowed, and then switches to.
 * Both paths share Build and SwitchTo.
 */
#include "engine/core/SceneManager.h"

#include <map>

#include "engine/core/SceneObject.h"
#include "engine/core/shared/Destruction.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

// While a load is ready but not allowed to switch, the progress reads this.
constexpr float kHeldProgress = 0.9f;

// The program's scene definitions, kept from one engine to the next like the component types.
std::map<std::string, SceneBuilder, std::less<>>& Builders() {
    static auto* builders = new std::map<std::string, SceneBuilder, std::less<>>;
    return *builders;
}

struct Scenes final : RunningPart<Scenes> {
    static constexpr const char* PartName = "the scene manager";
    std::unique_ptr<Scene> active = std::make_unique<Scene>("Untitled");
    std::unique_ptr<Scene> kept = std::make_unique<Scene>("KeptAcrossLoads");
    std::shared_ptr<SceneLoad> load;
    Scene* building = nullptr;

    Scenes() {
        active->GoLive();
        kept->GoLive();
    }
    // The explicit resets fix the order: pending load, active scene, kept scene. Left to the
    // language, the members would go in reverse order of declaration, with the kept scene before
    // the active one.
    ~Scenes() override {
        load.reset();
        active.reset();
        kept.reset();
        // What the scenes' components asked to destroy as they went.
        Destruction::RunRequests();
    }
};

Scenes& TheScenes() {
    return Scenes::Current();
}

// The name must be defined, which both callers make sure of. While the builder runs, building
// points at the new scene so that SceneForNewRoots puts roots there; the scene is not live yet, so
// nothing in it is active.
std::unique_ptr<Scene> Build(std::string_view name) {
    Scenes& scenes = TheScenes();
    auto it = Builders().find(name);
    auto scene = std::make_unique<Scene>(std::string(name));
    scenes.building = scene.get();
    it->second(*scene);
    scenes.building = nullptr;
    return scene;
}

void SwitchTo(std::unique_ptr<Scene> scene) {
    Scenes& scenes = TheScenes();
    // The old scene goes first, so that nothing of it outlives the switch.
    scenes.active.reset();
    scenes.active = std::move(scene);
    // Goes live only once stored as active, so components created now find their own scene through
    // Active().
    scenes.active->GoLive();
}

}  // namespace

Scene& SceneManager::Active() {
    return *TheScenes().active;
}
Scene& SceneManager::Kept() {
    return *TheScenes().kept;
}

Scene& SceneManager::SceneForNewRoots() {
    Scenes& scenes = TheScenes();
    return scenes.building ? *scenes.building : *scenes.active;
}

void SceneManager::KeepAcrossLoads(SceneObject& root) {
    if (root.Parent() || root.IsDetached() || root.OwnerScene() == TheScenes().kept.get()) return;
    std::unique_ptr<SceneObject> moved = root.OwnerScene()->ReleaseRoot(root);
    // Adopting also rewrites the scene pointer of the whole subtree.
    TheScenes().kept->AdoptRoot(std::move(moved));
}

void SceneManager::Define(std::string name, SceneBuilder builder) {
    Builders()[std::move(name)] = std::move(builder);
}

bool SceneManager::IsDefined(std::string_view name) {
    return Builders().contains(name);
}

bool SceneManager::Load(std::string_view name) {
    if (!IsDefined(name)) {
        Log::Error("no scene named " + std::string(name));
        return false;
    }
    // The builder runs while the old scene is still in place; the old one is destroyed only inside
    // SwitchTo.
    SwitchTo(Build(name));
    return true;
}

// Builds nothing itself: progress stays 0 until the next Update. A new request takes the place of
// one still pending.
std::shared_ptr<SceneLoad> SceneManager::LoadAsync(std::string_view name) {
    if (!IsDefined(name)) {
        Log::Error("no scene named " + std::string(name));
        return nullptr;
    }
    auto load = std::make_shared<SceneLoad>();
    load->sceneName_ = std::string(name);
    TheScenes().load = load;
    return load;
}

void SceneManager::Update() {
    // This copy keeps the load alive after the manager's own pointer is cleared below.
    std::shared_ptr<SceneLoad> load = TheScenes().load;
    if (!load) return;
    if (!load->scene_) {
        load->scene_ = Build(load->sceneName_);
        load->progress_ = kHeldProgress;
    }
    if (!load->allowActivation_) return;
    // Cleared and marked done before the switch, so that a load requested by a component of the
    // new scene is not wiped out here.
    TheScenes().load.reset();
    load->progress_ = 1;
    load->done_ = true;
    SwitchTo(std::move(load->scene_));
}

SceneObject* SceneManager::Find(std::string_view path) {
    // The active scene wins when both scenes hold a match.
    if (SceneObject* found = Active().Find(path)) return found;
    return Kept().Find(path);
}

SceneObject* SceneManager::FindActiveByName(std::string_view name) {
    if (SceneObject* found = Active().FindActiveByName(name)) return found;
    return Kept().FindActiveByName(name);
}

std::unique_ptr<EnginePart> SceneManager::MakeState() {
    return std::make_unique<Scenes>();
}

}  // namespace engine
