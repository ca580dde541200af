#pragma once

#include <concepts>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

// Presence tests and switches for components and other references.
//  - A handle to a component: the engine presence test (destroyed counts as absent).
//  - Anything else (handles to other objects, pointers, shared pointers, callbacks): the
//    reference test; only "no reference at all" is absent, a destroyed object still counts.
class ExtBehaviour {
public:
    template <std::derived_from<engine::Component> C>
    static bool IsNull(const engine::Ref<C>& com) {
        return !com.IsAlive();
    }
    template <class T>
    static bool IsNull(const T& value) {
        if constexpr (requires { value.IsSet(); })
            return !value.IsSet();
        else if constexpr (requires { value.Empty(); })
            return value.Empty();
        else
            return !static_cast<bool>(value);
    }
    template <class T>
    static bool IsNotNull(const T& value) {
        return !IsNull(value);
    }

    // Switches on (off) the first component of com's kind on its object: com itself when it is
    // the first of its kind. Returns com.
    template <std::derived_from<engine::Component> C>
    static C& Enable(C& com) {
        com.Owner().template GetComponent<C>()->SetEnabled(true);
        return com;
    }
    template <std::derived_from<engine::Component> C>
    static C& Disable(C& com) {
        com.Owner().template GetComponent<C>()->SetEnabled(false);
        return com;
    }
};
