#include "Scripts/GameingPanel/GameingTitle.h"

#include "engine/core/ComponentType.h"

void GameingTitleFields::Register() {
    engine::ComponentRegistry::Register<GameingTitle>("GameingTitle");
}
