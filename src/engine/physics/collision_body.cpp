/*
 * Keeps one Bullet body in step with one collider, in both directions. Before a step, ReadObject
 * carries in what code changed, doing no more than it must: nothing, a move or a full rebuild.
 * After the step, WriteObject carries the simulated pose back to the object. Both refresh the
 * cached bounds and pose version that later calls compare against. Overlap and ray queries use the
 * body and shape directly, so a ReadObject must have succeeded before them.
 */
#include "engine/physics/collision_body.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>
#include <cmath>

#include "engine/base/guard.h"
#include "engine/physics/convex_shape.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/simulation.h"
#include "engine/scene/scene_object.h"

namespace modara {
namespace {

constexpr float kMass = 1;
constexpr float kFriction = 0.75f;
/// The share of its spin that a body loses in a second, without which round ones never settle.
constexpr float kSpinDamping = 0.6f;
/// Anything less is the solver's noise, which would add up to a drift.
constexpr float kLeastMovement = 1e-4f;

}  // namespace

CollisionBody::CollisionBody(Collider& collider, Simulation& simulation)
    : collider(collider), presence(collider.presence), simulation(simulation) {}

// Bullet's world holds a plain pointer to the body, which must be withdrawn before the body is
// freed.
CollisionBody::~CollisionBody() { LeaveSimulation(); }

void CollisionBody::ReadObject() {
  const SceneObject& object = collider->Object();
  const bool unchanged = body && revision == collider->revision;
  if (unchanged && poseVersion == object.PoseVersion()) return;
  // The scale is baked into the shape, so a body can be reused for a new position or rotation but
  // not for a new scale.
  if (unchanged && scale == object.WorldScale()) {
    Place();
    // A trigger that doesn't fall was never added to the world, which then has no box of it to
    // update.
    if (body->isInWorld()) simulation.NoteMoved(*body);
  } else if (!Guarded([this] { Rebuild(); })) {
    collider->SetEnabled(false);
  }
}

void CollisionBody::Rebuild() {
  const SceneObject& object = collider->Object();
  const ColliderShape description = collider->Shape();
  const Ref<RigidBody> settings = object.Get<RigidBody>();
  // Shape() above may throw, and does so while the old body and its revision are still untouched.
  revision = collider->revision;
  scale = object.WorldScale();
  offset = description.center * scale;
  trigger = collider->IsTrigger();
  // With several colliders on an object, only the first one is driven by the RigidBody.
  hasRigidBody = settings && settings->IsActiveAndEnabled() && object.Get<Collider>() == collider;
  // A kinematic or wholly frozen body gets mass 0, which Bullet treats as static, yet it still
  // counts as a rigid body for triggers.
  const bool falls =
      hasRigidBody && !settings->IsKinematic() && settings->GetFrozen() != Frozen::All;

  // The old body refers to the old shape, so it leaves the world before either is replaced.
  LeaveSimulation();
  shape = MakeConvexShape(description, scale);
  body = std::make_unique<btRigidBody>(falls ? kMass : 0, nullptr, shape.get());
  body->setFriction(kFriction);
  if (falls) MakeFalling(*settings);
  if (trigger) {
    body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
  }
  Place();
  // A falling trigger needs the world to move it. Other triggers stay out and are found by their
  // bounds alone.
  if (falls || !trigger) simulation.Add(*body, falls && settings->UsesGravity());
}

void CollisionBody::MakeFalling(const RigidBody& settings) {
  // Bullet keeps the share (1 - damping)^t of the speed after t seconds, which this turns into
  // e^(-drag * t). A drag of 1 gives a damping of about 0.63 and leaves 37% after a second.
  body->setDamping(1 - std::exp(-settings.Drag()), kSpinDamping);
  turnsFreely = settings.GetFrozen() == Frozen::Nothing;
  // A body with no inertia can't be turned.
  if (!turnsFreely) return;
  btVector3 inertia;
  shape->calculateLocalInertia(kMass, inertia);
  body->setMassProps(kMass, inertia);

  // A thin piece at speed would be through a thin floor within one step.
  btVector3 low, high;
  shape->getAabb(btTransform::getIdentity(), low, high);
  const btVector3 size = high - low;
  // Bullet sweeps a sphere along the path once a step's movement exceeds the threshold. A piece
  // 0.2 thick gets a threshold of 0.1 and a sphere of radius 0.05, which fits inside it.
  body->setCcdMotionThreshold(size[size.minAxis()] / 2);
  body->setCcdSweptSphereRadius(size[size.minAxis()] / 4);
}

void CollisionBody::Place() {
  const SceneObject& object = collider->Object();
  const Quat rotation = object.Rotation();
  // The offset is scaled but still lies along the object's own axes, so it has to be rotated
  // before it is added.
  body->setCenterOfMassTransform(
      btTransform(ToBullet(rotation), ToBullet(object.Position() + rotation * offset)));
  poseVersion = object.PoseVersion();
  MeasureBounds();
}

void CollisionBody::WriteObject() {
  // Static and sleeping bodies were not moved by the step, so their objects are left alone.
  if (body->isStaticObject() || !body->isActive()) return;
  SceneObject& object = collider->Object();
  // Comes before the position, which is worked out by taking the offset back along the object's
  // new rotation.
  if (turnsFreely) object.SetRotation(FromBullet(body->getOrientation()));
  const Vec3 position = FromBullet(body->getCenterOfMassPosition()) - object.Rotation() * offset;
  const Vec3 before = object.Position();
  // Each axis is judged alone: a movement of (0.5, 0.00005, 0) changes x and leaves y as it was.
  const auto moved = glm::greaterThan(glm::abs(position - before), Vec3(kLeastMovement));
  if (glm::any(moved)) object.SetPosition(glm::mix(before, position, moved));
  // Taken after the writes above, or the next ReadObject would mistake them for a move made by
  // code.
  poseVersion = object.PoseVersion();
  MeasureBounds();
}

void CollisionBody::MeasureBounds() {
  btVector3 low, high;
  body->getAabb(low, high);
  bounds = {FromBullet(low), FromBullet(high)};
}

void CollisionBody::LeaveSimulation() {
  if (body && body->isInWorld()) simulation.Remove(*body);
}

bool CollisionBody::Overlaps(const CollisionBody& other) const {
  // The distance is that between the shapes' cores, without their rounding.
  btGjkEpaSolver2::sResults gap;
  const bool apart =
      btGjkEpaSolver2::Distance(shape.get(), body->getWorldTransform(), other.shape.get(),
                                other.body->getWorldTransform(), ToBullet(kForward), gap);
  // Distance returns false when the cores themselves intersect. Otherwise two boxes with margins
  // of 0.004 touch once their cores are less than 0.008 apart.
  return !apart || gap.distance < shape->getMargin() + other.shape->getMargin();
}

std::optional<float> CollisionBody::EntryDistance(const Ray& ray) const {
  // Bullet's precision falls with a ray's length, so it gets only the stretch near the body.
  const float radius = glm::length(bounds.Size());
  // How far along the ray it passes closest to the centre, given a direction of length 1. With a
  // middle of 100 and a radius of 2, only the stretch from 98 to 102 is tested.
  const float middle = glm::dot(bounds.Center() - ray.origin, ray.direction);
  const float from = std::max(middle - radius, 0.0f);
  const float to = middle + radius;
  // A body behind the origin ends here: a middle of -5 and a radius of 2 make the stretch run from
  // 0 to -3.
  if (to <= from || glm::distance(ray.At(middle), bounds.Center()) > radius) return std::nullopt;

  const btTransform start(btQuaternion::getIdentity(), ToBullet(ray.At(from)));
  const btTransform end(btQuaternion::getIdentity(), ToBullet(ray.At(to)));
  btCollisionWorld::ClosestRayResultCallback hit(start.getOrigin(), end.getOrigin());
  // Tests this body without the world, so triggers that were never added are hit too.
  btCollisionWorld::rayTestSingle(start, end, body.get(), shape.get(), body->getWorldTransform(),
                                  hit);
  if (!hit.hasHit() || hit.m_closestHitFraction == 0) return std::nullopt;
  // The fraction counts along the stretch: 0.25 between 98 and 102 is a distance of 99.
  return Lerp(from, to, hit.m_closestHitFraction);
}

}  // namespace modara
