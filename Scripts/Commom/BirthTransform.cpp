#include "Scripts/Commom/BirthTransform.h"

#include "engine/core/ComponentType.h"

// Registers BirthTransform with its template fields when the registry is first used.
struct BirthTransformFields {
    static void Register() {
        engine::ComponentRegistry::Register<BirthTransform>("BirthTransform")
            .Field("_rectTransform", &BirthTransform::_rectTransform);
    }
};

namespace {
const engine::ComponentRegistrar<BirthTransform> registrar(&BirthTransformFields::Register);
}
