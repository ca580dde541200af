/*
 * Keeps the process-wide table of component types and the readers that turn JSON into field
 * values. Registrations either run at once or wait in a list that the next lookup through Find
 * empties; one that inherits from a waiting type runs that one ahead of itself. Copies go through
 * CopyFields, which hands each field the CloneMap so that references can be re-pointed.
 */
#include "engine/core/ComponentType.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/platform/Log.h"

namespace engine {
namespace {

// Each type lives on the heap, so the raw pointers in both maps and the references returned by Add
// outlast growth of the vector.
struct Registry {
    std::vector<std::unique_ptr<ComponentType>> types;
    std::map<std::string, ComponentType*, std::less<>> byName;
    std::map<std::type_index, ComponentType*> byType;
    std::set<void (*)()> done;
    // Registrations of ComponentRegistrar objects not run yet, in the order they came.
    std::vector<std::pair<std::type_index, void (*)()>> waiting;
};

Registry& TheRegistry() {
    // Built on first use and never deleted, so static registrars can reach it in whatever order
    // static objects are made.
    static Registry* registry = new Registry;  // process-wide: types are registered once
    return *registry;
}

// Runs the waiting registration of a type, if there is one.
void RunWaiting(std::type_index type) {
    auto& waiting = TheRegistry().waiting;
    auto it = std::find_if(waiting.begin(), waiting.end(),
                           [type](const auto& entry) { return entry.first == type; });
    if (it == waiting.end()) return;
    void (*registerType)() = it->second;
    waiting.erase(it);  // first: the registration may run others that it inherits from
    registerType();
}

// Starts from the front again each time, since one registration may remove several entries; every
// round removes at least one.
void RunAllWaiting() {
    auto& waiting = TheRegistry().waiting;
    while (!waiting.empty()) RunWaiting(waiting.front().first);
}

// Unlike Find, leaves waiting registrations alone, so InheritFrom can call it in the middle of
// one.
const ComponentType* FindRegistered(std::type_index type) {
    const Registry& registry = TheRegistry();
    auto it = registry.byType.find(type);
    return it == registry.byType.end() ? nullptr : it->second;
}

// Elements before a bad one are already written when this returns false, so callers read into a
// local array and leave their target untouched on failure.
template <std::size_t N>
bool ReadFloats(float (&to)[N], const nlohmann::json& value) {
    if (!value.is_array() || value.size() != N) return false;
    for (std::size_t i = 0; i < N; ++i) {
        if (!value[i].is_number()) return false;
        to[i] = value[i].get<float>();
    }
    return true;
}

}  // namespace

void CloneMap::Add(const Object& source, Object& copy) {
    pairs_.emplace_back(&source, &copy);
}

// A null source matches no pair, so Map gives null back for an unset reference.
Object* CloneMap::Find(const Object* source) const {
    for (const auto& [from, to] : pairs_)
        if (from == source) return to;
    return nullptr;
}

bool ReadValue(bool& to, const nlohmann::json& value) {
    if (!value.is_boolean()) return false;
    to = value.get<bool>();
    return true;
}

bool ReadValue(std::string& to, const nlohmann::json& value) {
    if (!value.is_string()) return false;
    to = value.get<std::string>();
    return true;
}

bool ReadValue(float& to, const nlohmann::json& value) {
    if (!value.is_number()) return false;
    to = value.get<float>();
    return true;
}

bool ReadValue(double& to, const nlohmann::json& value) {
    if (!value.is_number()) return false;
    to = value.get<double>();
    return true;
}

bool ReadValue(Vec2& to, const nlohmann::json& value) {
    float v[2];
    if (!ReadFloats(v, value)) return false;
    to = {v[0], v[1]};
    return true;
}

bool ReadValue(Vec3& to, const nlohmann::json& value) {
    float v[3];
    if (!ReadFloats(v, value)) return false;
    to = {v[0], v[1], v[2]};
    return true;
}

bool ReadValue(Quat& to, const nlohmann::json& value) {
    float v[4];  // x, y, z, w
    if (!ReadFloats(v, value)) return false;
    // The JSON order ends with w but the constructor takes it first: [0, 0, 0, 1] becomes Quat(1,
    // 0, 0, 0), no rotation.
    to = Quat(v[3], v[0], v[1], v[2]);
    return true;
}

bool ReadValue(Color& to, const nlohmann::json& value) {
    float v[4];
    if (!ReadFloats(v, value)) return false;
    to = {v[0], v[1], v[2], v[3]};
    return true;
}

const FieldInfo* ComponentType::FindField(std::string_view name) const {
    for (const FieldInfo& field : fields_)
        if (field.name == name) return &field;
    return nullptr;
}

// Both components must be of this type or derived from it, since the field functions cast without
// checking.
void ComponentType::CopyFields(Component& to, const Component& from, const CloneMap& map) const {
    for (const FieldInfo& field : fields_) field.copy(to, from, map);
}

ComponentType& ComponentType::InheritFrom(std::type_index base) {
    // Only the base's own waiting registration: the others may inherit from types that their
    // module has not registered yet.
    RunWaiting(base);
    const ComponentType* registered = FindRegistered(base);
    if (!registered) {
        Log::Error("component type " + name_ + " inherits from a type not registered yet");
        return *this;
    }
    // A snapshot: fields the base gains later do not arrive here.
    fields_.insert(fields_.end(), registered->Fields().begin(), registered->Fields().end());
    return *this;
}

ComponentType& ComponentRegistry::Add(ComponentType type) {
    Registry& registry = TheRegistry();
    // A second registration is a fault of the caller; the type still starts afresh.
    if (auto it = registry.byType.find(type.Type()); it != registry.byType.end()) {
        Log::Error("component type " + type.Name() + " is registered twice");
        *it->second = std::move(type);
        // Assigned in place, so pointers already given out stay valid, but the caller has to add
        // the fields again.
        return *it->second;
    }
    if (registry.byName.contains(type.Name()))
        Log::Error("component name " + type.Name() + " is taken by another type");
    registry.types.push_back(std::make_unique<ComponentType>(std::move(type)));
    ComponentType* added = registry.types.back().get();
    // Overwrites on a clash: the later type answers to the name, while the earlier one is still
    // found by its C++ type.
    registry.byName[added->Name()] = added;
    registry.byType[added->Type()] = added;
    return *added;
}

void ComponentRegistry::RegisterOnce(void (*registerTypes)()) {
    // Noted as done before it runs, so a nested call with the same function returns at once.
    if (TheRegistry().done.insert(registerTypes).second) registerTypes();
}

void ComponentRegistry::AddWaiting(std::type_index type, void (*registerType)()) {
    TheRegistry().waiting.emplace_back(type, registerType);
}

const ComponentType* ComponentRegistry::Find(std::string_view name) {
    RunAllWaiting();
    const Registry& registry = TheRegistry();
    auto it = registry.byName.find(name);
    return it == registry.byName.end() ? nullptr : it->second;
}

const ComponentType* ComponentRegistry::Find(std::type_index type) {
    RunAllWaiting();
    return FindRegistered(type);
}

}  // namespace engine
