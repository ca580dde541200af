/*
 * Copies a scene tree in two passes. CopyTree first builds the detached objects and components and
 * records which copy belongs to which source; only then are fields copied, the tree placed and its
 * lifecycle refreshed. Because the copy is attached after the recursion ends, a tree can be copied
 * under itself without meeting its own result.
 */
#include "engine/core/Instantiate.h"

#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/ComponentType.h"
#include "engine/core/LayoutRect.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/shared/Lifecycle.h"
#include "engine/platform/Log.h"

namespace engine {

// Builds copies of scene trees. Internal to the engine.
class Cloning {
public:
    // Keeps the type found in the first pass, so that the second needs no further lookup.
    struct Pair {
        const Component* from;
        Component* to;
        const ComponentType* type;
    };

    static std::unique_ptr<SceneObject> CopyTree(const SceneObject& source, CloneMap& map,
                                                 std::vector<Pair>& pairs) {
        auto copy = SceneObject::CreateDetached(source.Name());
        copy->tag_ = source.tag_;
        copy->activeSelf_ = source.activeSelf_;
        copy->transform_.CopyLocalFrom(source.transform_);
        map.Add(source, *copy);
        for (const auto& component : source.components_) {
            // Looks up the exact dynamic type: a registered base class does not stand in for an
            // unregistered derived one.
            const ComponentType* type = ComponentRegistry::Find(typeid(*component));
            if (!type) {
                Log::Error(std::string("cannot copy a component of unregistered type ") +
                           typeid(*component).name());
                continue;
            }
            std::unique_ptr<Component> made = type->Make();
            Component* raw = made.get();
            raw->owner_ = copy.get();
            raw->enabled_ = component->enabled_;
            // Make built the same type as the source component, so the downcast holds.
            if (source.layout_ == static_cast<const Component*>(component.get()))
                copy->layout_ = static_cast<LayoutRect*>(raw);
            copy->AddComponentEntry(std::move(made));
            map.Add(*component, *raw);
            pairs.push_back({component.get(), raw, type});
        }
        for (const auto& child : source.children_) copy->AdoptChild(CopyTree(*child, map, pairs));
        return copy;
    }

    static SceneObject* Place(std::unique_ptr<SceneObject> copy, SceneObject* parent) {
        SceneObject* raw = copy.get();
        if (parent)
            parent->AdoptChild(std::move(copy));
        else
            SceneManager::SceneForNewRoots().AdoptRoot(std::move(copy));
        return raw;
    }
};

SceneObject* Instantiate(const SceneObject& source, SceneObject* parent) {
    CloneMap map;
    std::vector<Cloning::Pair> pairs;
    std::unique_ptr<SceneObject> copy = Cloning::CopyTree(source, map, pairs);
    // Waits for the full map: a component on the root may refer to a later child, and copied
    // earlier it would still point at the original child.
    for (const Cloning::Pair& pair : pairs) pair.type->CopyFields(*pair.to, *pair.from, map);
    SceneObject* placed = Cloning::Place(std::move(copy), parent);
    // Comes last, so lifecycle calls see the fields filled in and the final parent.
    Lifecycle::Refresh(*placed);
    return placed;
}

}  // namespace engine
