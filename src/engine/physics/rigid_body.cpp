/*
 * Changed settings raise the revision of the object's first collider, which makes its
 * CollisionBody rebuild with them at the next reading.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/collider.h"
#include "engine/scene/fields.h"

namespace modara {

void RigidBody::Describe(Fields& fields) {
  fields.Optional("gravity", gravity);
  fields.Optional("drag", drag);
  fields.Optional("kinematic", kinematic);
  fields.Optional("frozen", frozen);
}

void RigidBody::NoteChange() {
  if (const Ref<Collider> collider = Object().Get<Collider>()) collider->NoteChange();
}

}  // namespace modara
