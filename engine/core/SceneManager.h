#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Scene.h"

namespace engine {

class EnginePart;
class SceneObject;

// Fills a new scene with its objects; SceneObject::Create without a parent puts roots there.
using SceneBuilder = std::function<void(Scene&)>;

// A scene being loaded in the background. Its progress stops at 0.9 while activation is not
// allowed; once allowed, the frame loop switches to the scene and the progress reads 1.
class SceneLoad {
public:
    float Progress() const { return progress_; }
    bool IsDone() const { return done_; }
    bool AllowActivation() const { return allowActivation_; }
    void SetAllowActivation(bool allow) { allowActivation_ = allow; }
    const std::string& SceneName() const { return sceneName_; }

private:
    friend class SceneManager;
    std::string sceneName_;
    std::unique_ptr<Scene> scene_;
    float progress_ = 0;
    bool done_ = false;
    bool allowActivation_ = true;
};

// The scenes of the game: the active one, and one that holds objects kept across loads.
// Scenes are made by builders defined under their names.
class SceneManager {
public:
    static Scene& Active();
    static Scene& Kept();
    // Moves a root object into the scene that survives scene loads.
    static void KeepAcrossLoads(SceneObject& root);

    static void Define(std::string name, SceneBuilder builder);
    static bool IsDefined(std::string_view name);
    // Replaces the active scene at once. False (and nothing changes) for an unknown name.
    [[nodiscard]] static bool Load(std::string_view name);
    // Starts loading in the background, replacing the active scene when done; nullptr for an
    // unknown name. The manager owns the load until it is done and the next load begins.
    static std::shared_ptr<SceneLoad> LoadAsync(std::string_view name);

    // A path whose first part names a root of the active or the kept scene.
    static SceneObject* Find(std::string_view path);
    // The first active object with that name in the loaded scenes.
    static SceneObject* FindActiveByName(std::string_view name);

    // Advances background loads; once per frame, by the frame loop.
    static void Update();

private:
    friend class SceneObject;
    friend class Cloning;
    friend class Engine;
    static Scene& SceneForNewRoots();
    // The scenes of one engine: an empty active scene and an empty kept one. Taking it down
    // destroys every scene. Scene definitions stay.
    static std::unique_ptr<EnginePart> MakeState();
};

}  // namespace engine
