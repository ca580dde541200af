#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SceneObject;

// A tree of scene objects under one name. Objects of a scene can be active only while the
// scene is live (loaded and switched to); a scene that is being loaded in the background is
// built but not live yet. Destroying a scene destroys its objects with their lifecycle calls.
class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    bool IsLive() const { return live_; }
    // Makes the scene live and creates the components of its active objects.
    void GoLive();

    std::size_t RootCount() const { return roots_.size(); }
    SceneObject* Root(std::size_t index) const { return roots_[index].get(); }
    // A root by name, or a descendant by a path whose first part names a root ("Canvas/Panel").
    SceneObject* Find(std::string_view path) const;
    // The first active object with that name anywhere in the scene, in tree order.
    SceneObject* FindActiveByName(std::string_view name) const;

private:
    friend class SceneObject;
    friend class SceneManager;
    friend class Cloning;
    void AdoptRoot(std::unique_ptr<SceneObject> root);
    std::unique_ptr<SceneObject> ReleaseRoot(const SceneObject& root);

    std::string name_;
    bool live_ = false;
    std::vector<std::unique_ptr<SceneObject>> roots_;
};

}  // namespace engine
