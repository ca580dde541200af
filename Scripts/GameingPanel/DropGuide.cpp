#include "Scripts/GameingPanel/DropGuide.h"

#include "Scripts/Data/Tunables.h"
#include "Valtrane/Framework/Extensions/Required.h"
#include "engine/core/ComponentType.h"
#include "engine/core/SceneObject.h"

namespace {

// Dimmed while it points at no twin, so that brightening reads; wider dots, not only a tint.
constexpr engine::Color kPlain{1, 1, 1, 0.6f};
constexpr engine::Color kTwin{1, 0.93f, 0.55f, 1};

}  // namespace

void DropGuide::Point(bool atTwin) {
    atTwin_ = atTwin;
    engine::UiImage* image = Required(_image, *this, "_image");
    if (!image) return;
    image->SetColor(atTwin ? kTwin : kPlain);
    image->GetTransform().SetLocalScale({atTwin ? Tunables::GuideTwinWidth : 1, 1, 1});
}

// Registers DropGuide with its template fields when the registry is first used.
struct DropGuideFields {
    static void Register() {
        engine::ComponentRegistry::Register<DropGuide>("DropGuide")
            .Field("_image", &DropGuide::_image);
    }
};

namespace {
const engine::ComponentRegistrar<DropGuide> registrar(&DropGuideFields::Register);
}
