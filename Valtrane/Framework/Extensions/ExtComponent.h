#pragma once

#include "engine/core/SceneObject.h"

// Getting and adding components of a kind; a null object gives nothing.
class ExtComponent {
public:
    template <class T>
    static T* ExtGetComponent(engine::SceneObject* go) {
        return go ? go->GetComponent<T>() : nullptr;
    }
    // A new T; with addIfNotExist, the T already there when there is one.
    template <class T>
    static T* ExtAddComponent(engine::SceneObject* go, bool addIfNotExist = false) {
        if (!go) return nullptr;
        if (addIfNotExist)
            if (T* existing = go->GetComponent<T>()) return existing;
        return go->AddComponent<T>();
    }
};
