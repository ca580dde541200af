#include "Scripts/Commom/KeepUpright.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Transform.h"

void KeepUpright::OnFrame() {
    engine::Transform& place = GetTransform();
    const engine::Transform* parent = place.Parent();
    const std::uint64_t parentVersion = parent ? parent->WorldVersion() : 0;
    // Nothing turned since the last frame: a resting pile costs nothing.
    if (parentVersion == parentVersion_ && place.LocalRotation() == undoing_) return;
    // The turn that undoes the parent's, set locally: reading the object's own world turn
    // would work out its whole placement every frame its parent moved.
    undoing_ = parent ? glm::inverse(parent->Rotation()) : engine::Quat(1, 0, 0, 0);
    place.SetLocalRotation(undoing_);
    parentVersion_ = parent ? parent->WorldVersion() : 0;
}

// Registers KeepUpright with its template fields when the registry is first used.
struct KeepUprightFields {
    static void Register() { engine::ComponentRegistry::Register<KeepUpright>("KeepUpright"); }
};

namespace {
const engine::ComponentRegistrar<KeepUpright> registrar(&KeepUprightFields::Register);
}
