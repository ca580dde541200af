#include "Scripts/Commom/KeepUpright.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Transform.h"

void KeepUpright::OnFrame() {
    const engine::Quat level(1, 0, 0, 0);
    engine::Transform& place = GetTransform();
    if (place.Rotation() != level) place.SetRotation(level);
}

// Registers KeepUpright with its template fields when the registry is first used.
struct KeepUprightFields {
    static void Register() { engine::ComponentRegistry::Register<KeepUpright>("KeepUpright"); }
};

namespace {
const engine::ComponentRegistrar<KeepUpright> registrar(&KeepUprightFields::Register);
}
