#include "Scripts/Commom/MouseOver.h"

#include "Valtrane/Framework/Event/EventCenter.h"
#include "engine/core/ComponentType.h"
#include "engine/platform/Log.h"

void MouseOver::OnPointerDown(const engine::PointerEvent&) {
    engine::Log::Info("OnPointerDownOnPointerDownOnPointerDown");
    EventCenter::SendEvent(UIEvent::EventType::isMouseOver, true);
}

// Registers MouseOver with its template fields when the registry is first used.
struct MouseOverFields {
    static void Register() { engine::ComponentRegistry::Register<MouseOver>("MouseOver"); }
};

namespace {
const engine::ComponentRegistrar<MouseOver> registrar(&MouseOverFields::Register);
}
