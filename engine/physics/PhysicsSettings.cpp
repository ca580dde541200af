/*
 * Hands its gravity to the running physics world when created.
 */
#include "engine/physics/PhysicsSettings.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

void PhysicsSettings::OnCreated() {
    PhysicsWorld::Instance().SetGravity(gravity);
}

}  // namespace engine
