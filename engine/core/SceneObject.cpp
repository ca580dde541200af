/*
 * Keeps the scene tree consistent while objects and components are added, moved and removed. Each
 * change of parent passes ownership through a unique_ptr: DetachFromOwner takes the object out,
 * then AdoptChild or Scene::AdoptRoot puts it in and updates the scene pointer of its subtree.
 * Structural changes to children and components also advance SceneVersion and drop cached answers
 * and placements that they make stale. Lifecycle::Refresh comes last, when the tree is already in
 * its new shape.
 */
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <cassert>

#include "engine/core/LayoutRect.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/shared/Destruction.h"
#include "engine/core/shared/Lifecycle.h"
#include "engine/core/shared/SceneVersion.h"
#include "engine/platform/Log.h"

namespace engine {

SceneObject::SceneObject(std::string name) : name_(std::move(name)) {}

// The body runs before the members are destroyed, so the children and components still exist
// during this call.
SceneObject::~SceneObject() {
    Destruction::Freed(*this);
}

SceneObject* SceneObject::Create(std::string name, SceneObject* parent) {
    std::unique_ptr<SceneObject> object(new SceneObject(std::move(name)));
    SceneObject* raw = object.get();
    if (parent) {
        parent->AdoptChild(std::move(object));
    } else {
        SceneManager::SceneForNewRoots().AdoptRoot(std::move(object));
    }
    return raw;
}

std::unique_ptr<SceneObject> SceneObject::CreateDetached(std::string name) {
    return std::unique_ptr<SceneObject>(new SceneObject(std::move(name)));
}

bool SceneObject::ActiveInHierarchy() const {
    for (const SceneObject* object = this; object; object = object->parent_)
        if (!object->activeSelf_) return false;
    // A detached object has no scene and therefore never counts as active.
    return scene_ && scene_->IsLive();
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    Lifecycle::Refresh(*this);
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorld) {
    if (parent == parent_) return;
    // Going under itself or a descendant would make the object own itself and cut the loop off
    // from the scene.
    if (parent == this || (parent && parent->IsDescendantOf(*this))) {
        Log::Warning("SetParent: \"" + Name() + "\" cannot go under itself or its own child \"" +
                     parent->Name() + "\"");
        return;
    }
    assert(!IsDetached() || parent_ || parent);
    // Read before detaching, since the world values are worked out through the old parent.
    const Vec3 position = transform_.Position();
    const Quat rotation = transform_.Rotation();
    const Vec3 scale = transform_.LossyScale();
    std::unique_ptr<SceneObject> self = DetachFromOwner();
    if (parent) {
        parent->AdoptChild(std::move(self));
    } else {
        // DetachFromOwner leaves scene_ in place, so the object stays in its scene; a child taken
        // out of a template has none and goes to the active scene.
        Scene* scene = scene_ ? scene_ : &SceneManager::Active();
        scene->AdoptRoot(std::move(self));
    }
    if (keepWorld) {
        transform_.SetPosition(position);
        transform_.SetRotation(rotation);
        // World scale multiplies down the tree, so it is divided by the new parent's: a world
        // scale of 6 under a parent of 2 needs a local scale of 3.
        const Vec3 parentScale = parent ? parent->transform_.LossyScale() : Vec3(1, 1, 1);
        transform_.SetLocalScale(scale / parentScale);
    }
    Lifecycle::Refresh(*this);
}

// A root reads 0, whatever its place among the scene's roots.
std::size_t SceneObject::SiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return i;
    return 0;
}

void SceneObject::SetAsLastSibling() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [this](const auto& child) { return child.get() == this; });
    if (it == siblings.end() || it + 1 == siblings.end()) return;
    // Keeps the order of the others: moving B in A, B, C, D gives A, C, D, B.
    std::rotate(it, it + 1, siblings.end());
    SceneVersion::Advance();
}

// Follows one path part per level and takes the first child of that name without going back: with
// two children named "Row", "Row/Icon" is looked for in the first only.
SceneObject* SceneObject::FindChild(std::string_view nameOrPath) const {
    const SceneObject* current = this;
    while (current) {
        const std::size_t slash = nameOrPath.find('/');
        const std::string_view part = nameOrPath.substr(0, slash);
        SceneObject* next = nullptr;
        for (const auto& child : current->children_) {
            if (child->name_ == part) {
                next = child.get();
                break;
            }
        }
        if (!next || slash == std::string_view::npos) return next;
        nameOrPath.remove_prefix(slash + 1);
        current = next;
    }
    return nullptr;
}

bool SceneObject::IsDescendantOf(const SceneObject& ancestor) const {
    for (const SceneObject* object = parent_; object; object = object->parent_)
        if (object == &ancestor) return true;
    return false;
}

Component* SceneObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->owner_ = this;
    // Only the first LayoutRect becomes the layout; later ones are plain components.
    if (auto* rect = dynamic_cast<LayoutRect*>(raw); rect && !layout_) {
        // The rectangle takes over the placement the object had.
        const Vec3 position = transform_.LocalPosition();
        // The position is read before this line and written after it, because LocalPosition and
        // SetLocalPosition go through the anchors as soon as layout_ is set.
        layout_ = rect;
        transform_.SetLocalPosition(position);
        transform_.PlacementChanged();
    }
    AddComponentEntry(std::move(component));
    SceneVersion::Advance();
    // Comes after the entry is stored, so that code run by the refresh can already find the
    // component with GetComponent.
    Lifecycle::Refresh(*raw);
    return raw;
}

void SceneObject::AddComponentEntry(std::unique_ptr<Component> component) {
    componentCalls_ |= component->takenCalls_;
    components_.push_back(std::move(component));
    // A remembered "not found" may be wrong now that there is a new component.
    lastAsked_ = {};
}

// Rebuilds the mask from scratch, because a bit may be shared: with masks 3 and 1, removing the
// first must leave 1, which clearing its bits would lose.
void SceneObject::CollectComponentCalls() {
    componentCalls_ = 0;
    for (const auto& own : components_) componentCalls_ |= own->takenCalls_;
}

std::unique_ptr<SceneObject> SceneObject::DetachFromOwner() {
    if (parent_) {
        auto& siblings = parent_->children_;
        auto it = std::find_if(siblings.begin(), siblings.end(),
                               [this](const auto& child) { return child.get() == this; });
        // Taken out before the erase, which would otherwise destroy the object.
        std::unique_ptr<SceneObject> self = std::move(*it);
        siblings.erase(it);
        parent_ = nullptr;
        SceneVersion::Advance();
        transform_.PlacementChanged();
        return self;
    }
    assert(scene_ && "a detached root is owned by its maker");
    return scene_->ReleaseRoot(*this);
}

// Gives the component to the caller, or nullptr when it does not belong to this object.
std::unique_ptr<Component> SceneObject::DetachComponent(const Component& component) {
    auto it = std::find_if(components_.begin(), components_.end(),
                           [&component](const auto& own) { return own.get() == &component; });
    if (it == components_.end()) return nullptr;
    std::unique_ptr<Component> detached = std::move(*it);
    components_.erase(it);
    lastAsked_ = {};
    SceneVersion::Advance();
    CollectComponentCalls();
    if (layout_ == &component) {
        // The reverse of Attach: read while the rectangle still counts, then stored as a plain
        // local position.
        const Vec3 position = transform_.LocalPosition();
        layout_ = nullptr;
        transform_.SetLocalPosition(position);
        // SetLocalPosition returns early if the stored value already matches, so the change is
        // announced here in any case.
        transform_.PlacementChanged();
    }
    return detached;
}

// Adds the child last and does not refresh its lifecycle; SetParent does that once the placement
// is settled.
void SceneObject::AdoptChild(std::unique_ptr<SceneObject> child) {
    child->parent_ = this;
    SceneVersion::Advance();
    child->transform_.PlacementChanged();
    child->SetSceneRecursive(scene_);
    children_.push_back(std::move(child));
}

void SceneObject::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& child : children_) child->SetSceneRecursive(scene);
}

}  // namespace engine
