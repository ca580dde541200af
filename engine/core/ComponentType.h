#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {

class SceneObject;

// While a tree is copied: the copy of each source object and component inside the tree.
// References to things outside the copied tree keep pointing at the originals.
class CloneMap {
public:
    void Add(const Object& source, Object& copy);
    Object* Find(const Object* source) const;
    template <class T>
    T* Map(T* source) const {
        Object* found = Find(source);
        return found ? static_cast<T*>(found) : source;
    }

private:
    std::vector<std::pair<const Object*, Object*>> pairs_;
};

// What a field reader needs while a template is read: references are resolved once the whole
// tree exists, by a path relative to the template's root.
class TemplateContext {
public:
    virtual ~TemplateContext() = default;
    // The object at a path inside the template ("" is the root itself).
    virtual SceneObject* FindObject(std::string_view path) const = 0;
    // Runs after every object of the template exists.
    virtual void Defer(std::function<void()> resolve) = 0;
    // Reports a problem; the template then loads as nothing.
    virtual void Fail(std::string message) = 0;
    // Reports a problem the template can live with (one error line); it still loads.
    virtual void Report(std::string message) = 0;
};

// Reads plain values of template fields; false when the JSON value has another shape.
bool ReadValue(bool& to, const nlohmann::json& value);
bool ReadValue(std::string& to, const nlohmann::json& value);
bool ReadValue(float& to, const nlohmann::json& value);
bool ReadValue(double& to, const nlohmann::json& value);
bool ReadValue(Vec2& to, const nlohmann::json& value);
bool ReadValue(Vec3& to, const nlohmann::json& value);
bool ReadValue(Quat& to, const nlohmann::json& value);
bool ReadValue(Color& to, const nlohmann::json& value);
template <class T>
requires(std::is_integral_v<T> || std::is_enum_v<T>) bool ReadValue(T& to,
                                                                    const nlohmann::json& value) {
    if (!value.is_number_integer()) return false;
    to = static_cast<T>(value.get<long long>());
    return true;
}

// How a field of a given C++ type is copied and read from a template. Specialise for new
// kinds of field (sprites, clips) next to their type.
template <class T, class Enable = void>
struct FieldTraits {
    static void Copy(T& to, const T& from, const CloneMap&) { to = from; }
    static void Read(T& to, const nlohmann::json& value, TemplateContext& context) {
        if (!ReadValue(to, value)) context.Fail("unexpected value " + value.dump());
    }
};

template <class T>
struct FieldTraits<Ref<T>> {
    static void Copy(Ref<T>& to, const Ref<T>& from, const CloneMap& map) {
        to = Ref<T>(map.Map(from.Get()));
    }
    // A reference is the path of its target inside the template, or null.
    static void Read(Ref<T>& to, const nlohmann::json& value, TemplateContext& context) {
        if (value.is_null()) return to.Reset();
        if (!value.is_string()) return context.Fail("a reference must be a path: " + value.dump());
        context.Defer([&to, &context, path = value.get<std::string>()] {
            SceneObject* object = context.FindObject(path);
            T* target = nullptr;
            if constexpr (std::is_same_v<T, SceneObject>)
                target = object;
            else if (object)
                target = object->GetComponent<T>();
            if (!target) return context.Fail("missing field target " + path);
            to = Ref<T>(target);
        });
    }
    // The object the reference leads to: the target itself, or the owner of a component.
    static SceneObject* Target(const Ref<T>& ref) {
        T* target = ref.Get();
        if constexpr (std::is_same_v<T, SceneObject>)
            return target;
        else
            return target ? &target->Owner() : nullptr;
    }
};

template <class T>
struct FieldTraits<std::vector<T>> {
    static void Copy(std::vector<T>& to, const std::vector<T>& from, const CloneMap& map) {
        to.resize(from.size());
        for (std::size_t i = 0; i < from.size(); ++i) FieldTraits<T>::Copy(to[i], from[i], map);
    }
    static void Read(std::vector<T>& to, const nlohmann::json& value, TemplateContext& context) {
        if (!value.is_array()) return context.Fail("expected a list: " + value.dump());
        // Sized first: deferred reference reads hold on to the elements.
        to.assign(value.size(), T{});
        for (std::size_t i = 0; i < value.size(); ++i)
            FieldTraits<T>::Read(to[i], value[i], context);
    }
};

// One registered field of a component type.
struct FieldInfo {
    std::string name;
    std::function<void(Component& to, const Component& from, const CloneMap&)> copy;
    std::function<void(Component& to, const nlohmann::json&, TemplateContext&)> read;
    // For a reference field: the object it leads to now (nullptr when unset or gone).
    std::function<SceneObject*(const Component&)> target = {};
};

// A component type known by name: how to make one, and its fields for copies and templates.
class ComponentType {
public:
    ComponentType(std::string name, std::type_index type,
                  std::function<std::unique_ptr<Component>()> make)
        : name_(std::move(name)), type_(type), make_(std::move(make)) {}

    const std::string& Name() const { return name_; }
    std::type_index Type() const { return type_; }
    const std::vector<FieldInfo>& Fields() const { return fields_; }
    const FieldInfo* FindField(std::string_view name) const;
    std::unique_ptr<Component> Make() const { return make_(); }
    void CopyFields(Component& to, const Component& from, const CloneMap& map) const;

    template <class T, class M>
    ComponentType& Field(std::string name, M T::*member) {
        fields_.push_back(
            {std::move(name),
             [member](Component& to, const Component& from, const CloneMap& map) {
                 FieldTraits<M>::Copy(static_cast<T&>(to).*member,
                                      static_cast<const T&>(from).*member, map);
             },
             [member](Component& to, const nlohmann::json& value, TemplateContext& context) {
                 FieldTraits<M>::Read(static_cast<T&>(to).*member, value, context);
             }});
        if constexpr (requires(const M& value) { FieldTraits<M>::Target(value); })
            fields_.back().target = [member](const Component& of) {
                return FieldTraits<M>::Target(static_cast<const T&>(of).*member);
            };
        return *this;
    }
    // Takes the fields registered for a base type (which must be registered first).
    template <class Base>
    ComponentType& Inherit();
    // A field with hand-written copy and read, for values behind accessors.
    ComponentType& Custom(FieldInfo field) {
        fields_.push_back(std::move(field));
        return *this;
    }

private:
    ComponentType& InheritFrom(std::type_index base);

    std::string name_;
    std::type_index type_;
    std::function<std::unique_ptr<Component>()> make_;
    std::vector<FieldInfo> fields_;
};

// The component types that copies and templates can make, by name and by C++ type.
class ComponentRegistry {
public:
    template <class T>
    static ComponentType& Register(std::string name) {
        static_assert(std::is_base_of_v<Component, T>);
        return Add(ComponentType(std::move(name), typeid(T), [] { return MakeComponent<T>(); }));
    }
    // Runs a function that registers types, the first time only: callers that each need the
    // types (fixtures, stores, the program) may all ask for them.
    static void RegisterOnce(void (*registerTypes)());
    // Both run the registrations still waiting (ComponentRegistrar) first.
    static const ComponentType* Find(std::string_view name);
    static const ComponentType* Find(std::type_index type);

private:
    template <class T>
    friend class ComponentRegistrar;

    static ComponentType& Add(ComponentType type);
    static void AddWaiting(std::type_index type, void (*registerType)());
};

// A static object beside a component's class that registers the type with its fields when the
// registry is first asked for a type, so that a new component touches its own source only:
//     const engine::ComponentRegistrar<Chip> registrar(&ChipFields::Register);
// A registration that inherits from a type still waiting runs after it, whatever the order in
// which the static objects came into being.
template <class T>
class ComponentRegistrar {
public:
    explicit ComponentRegistrar(void (*registerType)()) {
        static_assert(std::is_base_of_v<Component, T>);
        ComponentRegistry::AddWaiting(typeid(T), registerType);
    }
};

template <class Base>
ComponentType& ComponentType::Inherit() {
    return InheritFrom(typeid(Base));
}

}  // namespace engine
