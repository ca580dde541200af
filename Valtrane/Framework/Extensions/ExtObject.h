#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

// Presence tests and destruction for any engine object, by the engine presence test: an
// object that was destroyed counts as absent. Assets are shared and never destroyed: an asset
// is absent only when there is none.
class ExtObject {
public:
    template <class T>
    static bool IsNull(const engine::Ref<T>& obj) {
        return !obj.IsAlive();
    }
    template <class T>
    static bool IsNull(const std::shared_ptr<T>& asset) {
        return asset == nullptr;
    }
    template <class T>
    static bool IsNotNull(const T& obj) {
        return !IsNull(obj);
    }

    // Destroys a present object after delayTime seconds of game time, at the earliest at the
    // end of this frame.
    static void DestroySelf(engine::Ref<engine::SceneObject> obj, float delayTime = 0);
    static void DestroySelf(engine::Ref<engine::Component> obj, float delayTime = 0);
    static void ExtDestroyImmediate(engine::Ref<engine::SceneObject> obj);
    static void ExtDestroyImmediate(engine::Ref<engine::Component> obj);
    // Keeps a present root object (or a component's root object) across scene loads; an
    // object that has a parent goes with its root, so it is refused with a warning.
    static void DontDestroyOnLoad(engine::Ref<engine::SceneObject> obj);
    static void DontDestroyOnLoad(engine::Ref<engine::Component> obj);
};
