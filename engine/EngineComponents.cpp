#include "engine/EngineComponents.h"

#include "engine/audio/AudioComponents.h"
#include "engine/core/CoreComponents.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/UiComponents.h"

namespace engine {

void RegisterEngineComponents() {
    RegisterCoreComponents();
    RegisterPhysicsComponents();
    RegisterAudioComponents();
    RegisterUiComponents();
}

}  // namespace engine
