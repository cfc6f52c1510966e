/*
 * Setters here only store a value and raise the revision. CollisionBody compares that number with
 * the one it last built from, and on a difference asks for Shape() again and rebuilds. Enabling
 * hands the collider to the PhysicsSystem under a fresh presence number.
 */
#include "engine/physics/collider.h"

#include <utility>

#include "engine/base/error.h"
#include "engine/physics/physics_system.h"
#include "engine/render/mesh_visual.h"
#include "engine/scene/fields.h"

namespace modara {

void Collider::Describe(Fields& fields) { fields.Optional("trigger", trigger); }

void Collider::SetTrigger(bool on) {
  // The exchange yields the old value, so setting the same one again costs no rebuild.
  if (std::exchange(trigger, on) != on) NoteChange();
}

void Collider::OnEnable() {
  static uint64_t lastPresence = 0;
  // Has to come before Add, because the CollisionBody made there copies the number. Counting
  // starts at 1, as 0 stands for disabled.
  presence = ++lastPresence;
  Systems::Get<PhysicsSystem>().Add(*this);
}

void BoxCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields.Optional("size", size);
  fields.Optional("center", center);
}

void BoxCollider::SetSize(Vec3 newSize) {
  size = newSize;
  NoteChange();
}

void BoxCollider::SetCenter(Vec3 newCenter) {
  center = newCenter;
  NoteChange();
}

void CapsuleCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields.Optional("radius", radius);
  fields.Optional("height", height);
  fields.Optional("center", center);
}

ColliderShape CapsuleCollider::Shape() const {
  // The default radius of 0.5 and height of 2 give a box of 1 by 2 by 1.
  return {ColliderShape::Kind::Capsule, center, {2 * radius, height, 2 * radius}};
}

ColliderShape HullCollider::Shape() const {
  const Ref<MeshVisual> visual = Object().Get<MeshVisual>();
  if (!visual || !visual->SharedMesh() || visual->SharedMesh()->LocalBounds().IsEmpty()) {
    throw Error("{}: a HullCollider needs a mesh on its object", Object().Path());
  }
  const Bounds& bounds = visual->SharedMesh()->LocalBounds();
  return {ColliderShape::Kind::Hull, bounds.Center(), bounds.Size(), visual->SharedMesh()};
}

}  // namespace modara
