#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// A template reference an operation cannot do without, asked for where it is used:
//     engine::Text* text = Required(_scoreText, *this, "_scoreText");
//     if (!text) return;
// Gives the object while it is alive. Otherwise it gives nullptr and writes one error line
// naming the component, its object and the field, the first time for that component and
// field: an operation run every frame against a broken template says so once, not each frame.
template <class T>
T* Required(const engine::Ref<T>& field, const engine::Component& of, std::string_view name);

// The error line of a missing reference, written once per component and field.
void ReportMissingReference(const engine::Component& of, std::string_view name, bool wasSet);

template <class T>
T* Required(const engine::Ref<T>& field, const engine::Component& of, std::string_view name) {
    if (T* object = field.Get()) return object;
    ReportMissingReference(of, name, field.IsSet());
    return nullptr;
}
