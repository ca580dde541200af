#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/Math.h"

namespace engine {
class SceneObject;
}

// The demangled name of a type, as the compiler spells it ("unsigned int", "std::vector<...>").
std::string DemangledTypeName(const std::type_info& type);

// Short readable names of callback argument types, for messages. Types the game sends have
// their own short names; any other type falls back to its demangled name.
template <class T>
struct TypeName {
    static std::string_view Name() {
        static const std::string name = DemangledTypeName(typeid(T));
        return name;
    }
};

template <>
struct TypeName<bool> {
    static std::string_view Name() { return "bool"; }
};
template <>
struct TypeName<int> {
    static std::string_view Name() { return "int"; }
};
template <>
struct TypeName<float> {
    static std::string_view Name() { return "float"; }
};
template <>
struct TypeName<std::string> {
    static std::string_view Name() { return "string"; }
};
template <>
struct TypeName<engine::SceneObject*> {
    static std::string_view Name() { return "SceneObject"; }
};
template <>
struct TypeName<engine::Vec3> {
    static std::string_view Name() { return "Vec3"; }
};
