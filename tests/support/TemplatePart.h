#pragma once

#include <string_view>
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace testing_support {

// The object a component's template field leads to, found by the field's template name through
// the field registry, as an input script's "Panel._field" target is: tests reach a component's
// parts while its fields stay private. Fails the test (and gives nullptr) for a field the type
// does not register or that leads nowhere.
engine::SceneObject* PartObject(const engine::Component& of, std::string_view field);

// The same part as its component of type T (the object itself for SceneObject).
template <class T>
T* Part(const engine::Component& of, std::string_view field) {
    engine::SceneObject* object = PartObject(of, field);
    if constexpr (std::is_same_v<T, engine::SceneObject>)
        return object;
    else
        return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace testing_support
