#include "Scripts/GameingPanel/GameingTitle.h"

#include "engine/core/ComponentType.h"

// Registers GameingTitle with its template fields when the registry is first used.
struct GameingTitleFields {
    static void Register() { engine::ComponentRegistry::Register<GameingTitle>("GameingTitle"); }
};

namespace {
const engine::ComponentRegistrar<GameingTitle> registrar(&GameingTitleFields::Register);
}
