#include "Scripts/Commom/BirthTransform.h"

#include "engine/core/ComponentType.h"

void BirthTransformFields::Register() {
    engine::ComponentRegistry::Register<BirthTransform>("BirthTransform")
        .Field("_rectTransform", &BirthTransform::_rectTransform);
}
