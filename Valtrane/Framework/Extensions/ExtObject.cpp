/*
 * Tests the reference, then passes the object on to be destroyed or kept. Overloads for scene
 * objects and components share DestroyAfter and KeepRoot, with a component standing for its owner
 * where a scene object is needed.
 */
#include "Valtrane/Framework/Extensions/ExtObject.h"

#include "engine/core/Destroy.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Log.h"
#include "engine/tween/Tweens.h"

namespace {

engine::SceneObject& SceneObjectOf(engine::SceneObject& object) {
    return object;
}
engine::SceneObject& SceneObjectOf(engine::Component& component) {
    return component.Owner();
}

// The callback runs after this function has returned, so it captures its own copy of the reference
// and asks for the pointer only then. For a component the wait is linked to the owner.
template <class T>
void DestroyAfter(const engine::Ref<T>& obj, float delayTime) {
    if (!obj) return;
    // A zero or negative delay needs no sequence; the request goes to the engine at once.
    if (delayTime <= 0) return engine::Destroy(obj.Get());
    // The wait is tied to the object: if it goes first, nothing is left to do.
    engine::Tweens::NewSequence()
        .AppendInterval(delayTime)
        .AppendCallback([obj] { engine::Destroy(obj.Get()); })
        .LinkTo(SceneObjectOf(*obj.Get()));
}

// The parent is tested first, so a child object only causes the warning and nothing is registered.
void KeepRoot(engine::SceneObject& object) {
    if (object.Parent()) {
        engine::Log::Warning("only a root object can be kept across scene loads: " + object.Name());
        return;
    }
    engine::SceneManager::KeepAcrossLoads(object);
}

}  // namespace

void ExtObject::DestroySelf(engine::Ref<engine::SceneObject> obj, float delayTime) {
    DestroyAfter(obj, delayTime);
}

void ExtObject::DestroySelf(engine::Ref<engine::Component> obj, float delayTime) {
    DestroyAfter(obj, delayTime);
}

void ExtObject::ExtDestroyImmediate(engine::Ref<engine::SceneObject> obj) {
    if (obj) engine::DestroyImmediate(obj.Get());
}

void ExtObject::ExtDestroyImmediate(engine::Ref<engine::Component> obj) {
    if (obj) engine::DestroyImmediate(obj.Get());
}

void ExtObject::DontDestroyOnLoad(engine::Ref<engine::SceneObject> obj) {
    if (obj) KeepRoot(*obj.Get());
}

void ExtObject::DontDestroyOnLoad(engine::Ref<engine::Component> obj) {
    if (obj) KeepRoot(obj.Get()->Owner());
}
