#include "Scripts/Commom/KeepUpright.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Transform.h"

void KeepUpright::OnFrame() {
    engine::Transform& place = GetTransform();
    const engine::Transform* parent = place.Parent();
    const std::uint64_t parentVersion = parent ? parent->WorldVersion() : 0;
    // The parent has not moved since the last frame (nothing else turns the object itself): a
    // resting pile costs nothing.
    if (parent == parent_ && parentVersion == parentVersion_) return;
    // The turn that undoes the parent's, set locally: reading the object's own world turn
    // would work out its whole placement every frame its parent moved.
    place.SetLocalRotation(parent ? glm::inverse(parent->Rotation()) : engine::Quat(1, 0, 0, 0));
    parent_ = parent;
    parentVersion_ = parent ? parent->WorldVersion() : 0;
}

// Registers KeepUpright with its template fields when the registry is first used.
struct KeepUprightFields {
    static void Register() { engine::ComponentRegistry::Register<KeepUpright>("KeepUpright"); }
};

namespace {
const engine::ComponentRegistrar<KeepUpright> registrar(&KeepUprightFields::Register);
}
