#include "engine/EngineComponents.h"

#include "engine/audio/AudioComponents.h"
#include "engine/audio/SoundAssets.h"
#include "engine/core/CoreComponents.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/SpriteAssets.h"
#include "engine/ui/UiComponents.h"

namespace engine {

void RegisterEngineComponents() {
    RegisterCoreComponents();
    RegisterPhysicsComponents();
    RegisterAudioComponents();
    RegisterUiComponents();
    // In this order, untyped loads try .png before .wav and .ogg.
    RegisterSpriteAssets();
    RegisterSoundAssets();
}

}  // namespace engine
