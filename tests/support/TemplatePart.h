#pragma once

#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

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

// Sets a component's template field as a template would, through the field registry: `value` is
// the field's JSON, a reference a path from the component's object ("" for the object itself).
// Fails the test for a field the type does not register or a value it does not take.
void SetField(engine::Component& of, std::string_view field, const nlohmann::json& value);

}  // namespace testing_support
