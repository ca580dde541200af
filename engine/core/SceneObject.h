#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;
class LayoutRect;

// An object of the scene tree: a name, a tag, an active flag, a placement, ordered children
// and components. A scene object is owned by its parent, or by its scene when it is a root;
// a detached object (a template) is owned by whoever made it and is never updated.
class SceneObject final : public Object {
public:
    // A new object at the root of the active scene, or as the last child of parent.
    static SceneObject* Create(std::string name, SceneObject* parent = nullptr);
    // A new object outside every scene, for templates.
    static std::unique_ptr<SceneObject> CreateDetached(std::string name);
    ~SceneObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    bool ActiveSelf() const { return activeSelf_; }
    // Active itself, every parent active, and in a live scene.
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    Scene* OwnerScene() const { return scene_; }
    bool IsDetached() const { return scene_ == nullptr; }

    SceneObject* Parent() const { return parent_; }
    // Moves the object under parent (nullptr: to the root of its scene), as the last child.
    // With keepWorld the world placement is kept; otherwise the local values are.
    void SetParent(SceneObject* parent, bool keepWorld = true);
    std::size_t ChildCount() const { return children_.size(); }
    SceneObject* Child(std::size_t index) const { return children_[index].get(); }
    std::size_t SiblingIndex() const;
    // Moves the object after its siblings, drawn over them; a root stays where it is.
    void SetAsLastSibling();
    // A direct child by name, or a descendant by a slash-separated path of names.
    SceneObject* FindChild(std::string_view nameOrPath) const;
    bool IsDescendantOf(const SceneObject& ancestor) const;

    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }
    // The layout rectangle, if the object has one.
    LayoutRect* Layout() const { return layout_; }

    // Adds a component; it is created at once when the object is active in the hierarchy.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        return static_cast<T*>(Attach(MakeComponent<T>(std::forward<Args>(args)...)));
    }
    Component* Attach(std::unique_ptr<Component> component);
    // Whether any component of the object takes the call (see Component::Takes).
    bool AnyComponentTakes(ComponentCall call) const {
        return (componentCalls_ & static_cast<unsigned>(call)) != 0;
    }
    // The first component of type T. The last type asked for is remembered with its answer
    // until the components change, so asking again each frame costs no search.
    template <class T>
    T* GetComponent() const {
        using Plain = std::remove_const_t<T>;
        if (lastAsked_.type == &typeid(T)) return static_cast<Plain*>(lastAsked_.found);
        Plain* found = nullptr;
        for (const auto& component : components_)
            if ((found = dynamic_cast<Plain*>(component.get()))) break;
        lastAsked_ = {&typeid(T), found};
        return found;
    }
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (const auto& component : components_)
            if (auto* typed = dynamic_cast<T*>(component.get())) out.push_back(typed);
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

private:
    friend class Component;
    friend class Scene;
    friend class Lifecycle;
    friend class Destruction;
    friend class Cloning;
    explicit SceneObject(std::string name);

    std::unique_ptr<SceneObject> DetachFromOwner();
    void AdoptChild(std::unique_ptr<SceneObject> child);
    void SetSceneRecursive(Scene* scene);
    std::unique_ptr<Component> DetachComponent(const Component& component);
    void AddComponentEntry(std::unique_ptr<Component> component);
    void CollectComponentCalls();

    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    Scene* scene_ = nullptr;
    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Transform transform_{*this};
    LayoutRect* layout_ = nullptr;
    std::uint8_t componentCalls_ = 0;  // the calls any component takes
    struct LastAsked {
        const std::type_info* type = nullptr;
        void* found = nullptr;
    };
    mutable LastAsked lastAsked_;
};

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}

}  // namespace engine
