/*
 * Registers UIName for panel types; being a friend gives UIBaseFields access to it.
 */
#include "Valtrane/Framework/UI/UIBase.h"

#include "engine/core/ComponentType.h"

namespace Valtrane::UI {

engine::ComponentType& UIBaseFields::Add(engine::ComponentType& type) {
    return type.Field("UIName", &UIBase::UIName);
}

}  // namespace Valtrane::UI
