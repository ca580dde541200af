/*
 * Owns the root objects of one scene and works on the trees below them: lookups, going live and
 * teardown. AdoptRoot and ReleaseRoot hand ownership of a root in and out, as when
 * SceneObject::SetParent moves an object. Neither refreshes the lifecycle; that is left to the
 * caller.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/shared/Destruction.h"
#include "engine/core/shared/Lifecycle.h"

namespace engine {

Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::~Scene() {
    while (!roots_.empty()) Destruction::Now(*roots_.back());
}

void Scene::GoLive() {
    if (live_) return;
    // Set before the refresh, because ActiveInHierarchy reads it and would still report every
    // object inactive.
    live_ = true;
    for (std::size_t i = 0; i < roots_.size(); ++i) Lifecycle::Refresh(*roots_[i]);
}

SceneObject* Scene::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (const auto& root : roots_) {
        if (root->Name() != rootName) continue;
        if (slash == std::string_view::npos) return root.get();
        // "Canvas/Panel/Title" passes "Panel/Title" on here; after a miss, later roots of the same
        // name are tried too.
        if (SceneObject* found = root->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

namespace {

SceneObject* FindActiveIn(SceneObject& object, std::string_view name) {
    // An inactive object rules out its whole subtree.
    if (!object.ActiveInHierarchy()) return nullptr;
    if (object.Name() == name) return &object;
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        if (SceneObject* found = FindActiveIn(*object.Child(i), name)) return found;
    return nullptr;
}

}  // namespace

SceneObject* Scene::FindActiveByName(std::string_view name) const {
    for (const auto& root : roots_)
        if (SceneObject* found = FindActiveIn(*root, name)) return found;
    return nullptr;
}

void Scene::AdoptRoot(std::unique_ptr<SceneObject> root) {
    root->parent_ = nullptr;
    root->SetSceneRecursive(this);
    roots_.push_back(std::move(root));
}

// The root must be in roots_. Its scene_ pointer is left as it was, and SetParent still reads it
// afterwards.
std::unique_ptr<SceneObject> Scene::ReleaseRoot(const SceneObject& root) {
    auto it = std::find_if(roots_.begin(), roots_.end(),
                           [&root](const auto& own) { return own.get() == &root; });
    std::unique_ptr<SceneObject> released = std::move(*it);
    roots_.erase(it);
    return released;
}

}  // namespace engine
