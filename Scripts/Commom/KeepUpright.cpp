#include "Scripts/Commom/KeepUpright.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Transform.h"

void KeepUpright::OnEnable() {
    GetTransform().SetStaysUpright(true);
}

void KeepUpright::OnDisable() {
    GetTransform().SetStaysUpright(false);
}

// Registers KeepUpright with its template fields when the registry is first used.
struct KeepUprightFields {
    static void Register() { engine::ComponentRegistry::Register<KeepUpright>("KeepUpright"); }
};

namespace {
const engine::ComponentRegistrar<KeepUpright> registrar(&KeepUprightFields::Register);
}
