/*
 * Registers the three collider types and RigidBody with ComponentTypes in a single call.
 */
#include "engine/physics/components.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/component_types.h"

namespace modara {

void AddPhysicsComponents() {
  ComponentTypes::Add<BoxCollider, CapsuleCollider, HullCollider, RigidBody>();
}

}  // namespace modara
