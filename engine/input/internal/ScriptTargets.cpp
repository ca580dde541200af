/*
 * Finds the scene object that a script's target text means and works out where it is on the
 * screen. The text is tried as a path or name, then as a component type, then as a field of a
 * component, and the first live match wins. Nothing is remembered between calls, so each answer
 * reflects the scene as it is at that moment.
 */
#include "engine/input/internal/ScriptTargets.h"

#include <typeindex>

#include "engine/core/ComponentType.h"
#include "engine/core/LayoutRect.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/render/CanvasMapping.h"

namespace engine {
namespace {

SceneObject* Live(SceneObject* object) {
    return object && object->ActiveInHierarchy() ? object : nullptr;
}

// A path from a root, or from the first active object named like its first part.
SceneObject* FindByPath(std::string_view path) {
    // For "Canvas/Panel/Start" the full path is tried first; failing that, the first active object
    // named "Canvas" is asked for its child "Panel/Start". Text without a slash ends at the name
    // search.
    if (SceneObject* found = Live(SceneManager::Find(path))) return found;
    const std::size_t slash = path.find('/');
    SceneObject* first = SceneManager::FindActiveByName(path.substr(0, slash));
    if (!first || slash == std::string_view::npos) return first;
    return Live(first->FindChild(path.substr(slash + 1)));
}

// Searches depth first, an object's own components before its children. An inactive object ends
// its branch at once, since nothing below it can be active. The type must match exactly, so a
// component of a derived type does not answer to its base's name.
Component* FirstLiveIn(SceneObject& object, std::type_index type) {
    if (!object.ActiveInHierarchy()) return nullptr;
    for (const auto& component : object.Components())
        if (component->IsActiveAndEnabled() && std::type_index(typeid(*component)) == type)
            return component.get();
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        if (Component* found = FirstLiveIn(*object.Child(i), type)) return found;
    return nullptr;
}

Component* FirstLiveOfType(const ComponentType& type) {
    // The active scene comes before the kept one, which decides the match when both hold the type.
    for (const Scene* scene : {&SceneManager::Active(), &SceneManager::Kept()})
        for (std::size_t i = 0; i < scene->RootCount(); ++i)
            if (Component* found = FirstLiveIn(*scene->Root(i), type.Type())) return found;
    return nullptr;
}

SceneObject* FindByComponent(std::string_view typeName) {
    const ComponentType* type = ComponentRegistry::Find(typeName);
    Component* component = type ? FirstLiveOfType(*type) : nullptr;
    return component ? &component->Owner() : nullptr;
}

SceneObject* FindByField(std::string_view target) {
    const std::size_t dot = target.find('.');
    if (dot == std::string_view::npos) return nullptr;
    const ComponentType* type = ComponentRegistry::Find(target.substr(0, dot));
    const FieldInfo* field = type ? type->FindField(target.substr(dot + 1)) : nullptr;
    // Only a field with a target function can lead to an object.
    if (!field || !field->target) return nullptr;
    const Component* component = FirstLiveOfType(*type);
    // The component being live says nothing of the object its field leads to, so that one is
    // checked as well.
    return component ? Live(field->target(*component)) : nullptr;
}

}  // namespace

SceneObject* FindScriptTarget(std::string_view target) {
    if (SceneObject* object = FindByPath(target)) return object;
    if (SceneObject* object = FindByComponent(target)) return object;
    return FindByField(target);
}

Vec2 ScreenCentreOf(const SceneObject& object) {
    const Transform& transform = object.GetTransform();
    Vec3 centre = transform.Position();
    if (const LayoutRect* layout = object.Layout()) {
        const Rect rect = layout->LocalRect();
        // The rectangle is in the object's own space: x 10 and width 100 give a centre at 60,
        // which the matrix then carries to the world. The last 1 makes the object's translation
        // count.
        centre = transform.LocalToWorld() *
                 glm::vec4(rect.x + rect.width / 2, rect.y + rect.height / 2, 0, 1);
    }
    return CanvasMapping::Current().CanvasToScreen(Vec2(centre));
}

}  // namespace engine
