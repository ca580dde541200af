/*
 * Reaches a component's registered fields by name, so private members stay private. PartObject
 * follows a field to the object it leads to, while SetField passes JSON to the field's own reader
 * along with a one-object template context. Both share one registry lookup, and problems are
 * recorded as non-fatal failures, so the calling test continues.
 */
#include "tests/support/TemplatePart.h"

#include <functional>
#include <string>
#include <typeindex>

#include <gtest/gtest.h>

#include "engine/core/ComponentType.h"

namespace testing_support {

namespace {

const engine::FieldInfo* FieldOf(const engine::Component& of, std::string_view field,
                                 std::string& typeName) {
    // The lookup uses the object's runtime type, so a base-class reference still finds the fields
    // of the concrete component.
    const engine::ComponentType* type =
        engine::ComponentRegistry::Find(std::type_index(typeid(of)));
    typeName = type ? type->Name() : "an unregistered component";
    return type ? type->FindField(field) : nullptr;
}

// A template of one object: paths lead from it, and what waits for the whole tree runs at once.
class OneObjectTemplate : public engine::TemplateContext {
public:
    explicit OneObjectTemplate(engine::SceneObject& root) : root_(root) {}
    engine::SceneObject* FindObject(std::string_view path) const override {
        return path.empty() ? &root_ : root_.FindChild(path);
    }
    void Defer(std::function<void()> resolve) override { resolve(); }
    void Fail(std::string message) override { ADD_FAILURE() << message; }
    void Report(std::string message) override { ADD_FAILURE() << message; }

private:
    engine::SceneObject& root_;
};

}  // namespace

engine::SceneObject* PartObject(const engine::Component& of, std::string_view field) {
    std::string type;
    const engine::FieldInfo* info = FieldOf(of, field, type);
    // An unknown field, one without a target and a target giving null all end in the same failure
    // below.
    engine::SceneObject* object = info && info->target ? info->target(of) : nullptr;
    if (!object) ADD_FAILURE() << "no part " << std::string(field) << " on " << type;
    return object;
}

void SetField(engine::Component& of, std::string_view field, const nlohmann::json& value) {
    std::string type;
    const engine::FieldInfo* info = FieldOf(of, field, type);
    if (!info) {
        ADD_FAILURE() << "no field " << std::string(field) << " on " << type;
        return;
    }
    // This context can be a local because its Defer runs callbacks immediately, keeping none for
    // later.
    OneObjectTemplate context(of.Owner());
    info->read(of, value, context);
}

}  // namespace testing_support
