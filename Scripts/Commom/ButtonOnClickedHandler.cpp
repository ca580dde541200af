#include "Scripts/Commom/ButtonOnClickedHandler.h"

#include "Valtrane/Framework/Audio/AudioService.h"
#include "Valtrane/Framework/Define/DefaultConst.h"
#include "engine/core/ComponentType.h"
#include "engine/tween/Tweens.h"

namespace {

// In real time: a button answers while the game is paused too.
constexpr float kPressSeconds = 0.1f;

}  // namespace

void ButtonOnClickedHandler::OnPointerDown(const engine::PointerEvent&) {
    if (engine::SceneObject* node = trans.Get())
        engine::Tweens::ScaleTo(*node, vector, kPressSeconds).SetRealTime();
    AudioService::PlayMusic_Clip(DefaultConst::click, 1);
}

void ButtonOnClickedHandler::OnPointerUp(const engine::PointerEvent&) {
    if (engine::SceneObject* node = trans.Get())
        engine::Tweens::ScaleTo(*node, {1, 1, 1}, kPressSeconds).SetRealTime();
}

// Registers ButtonOnClickedHandler with its template fields when the registry is first used.
struct ButtonOnClickedHandlerFields {
    static void Register() {
        engine::ComponentRegistry::Register<ButtonOnClickedHandler>("ButtonOnClickedHandler")
            .Field("trans", &ButtonOnClickedHandler::trans)
            .Field("vector", &ButtonOnClickedHandler::vector);
    }
};

namespace {
const engine::ComponentRegistrar<ButtonOnClickedHandler> registrar(
    &ButtonOnClickedHandlerFields::Register);
}
