#include "tests/support/TemplatePart.h"

#include <string>
#include <typeindex>

#include <gtest/gtest.h>

#include "engine/core/ComponentType.h"

namespace testing_support {

engine::SceneObject* PartObject(const engine::Component& of, std::string_view field) {
    const engine::ComponentType* type = engine::ComponentRegistry::Find(std::type_index(typeid(of)));
    const engine::FieldInfo* info = type ? type->FindField(field) : nullptr;
    engine::SceneObject* object = info && info->target ? info->target(of) : nullptr;
    if (!object)
        ADD_FAILURE() << "no part " << std::string(field) << " on "
                      << (type ? type->Name() : std::string("an unregistered component"));
    return object;
}

}  // namespace testing_support
