#pragma once

#include <memory>
#include <optional>

#include "engine/base/geometry.h"
#include "engine/physics/collider.h"

class btConvexShape;
class btRigidBody;

namespace modara {

class RigidBody;
class Simulation;

/// What the physics knows of one collider during one spell of being enabled.
class CollisionBody {
 public:
  CollisionBody(Collider& collider, Simulation& simulation);
  ~CollisionBody();

  /// Rises with the order in which the spells began.
  uint64_t Presence() const { return presence; }
  /// False for good once the collider was switched off or destroyed.
  bool IsPresent() const { return collider && collider->presence == presence; }
  const Ref<Collider>& Source() const { return collider; }

  /// Catches up with whatever code did to a present collider, its rigid body and its object. A
  /// shape that can't be made is reported, and switches the collider off.
  void ReadObject();
  /// Moves the object to where the simulation has taken the body.
  void WriteObject();

  // These answer for the last `ReadObject` or `WriteObject`.
  bool HasRigidBody() const { return hasRigidBody; }
  /// Whether the boxes around the two overlap, and one of them is a trigger.
  bool MayTrigger(const CollisionBody& other) const {
    return (trigger || other.trigger) &&
           glm::all(glm::lessThanEqual(bounds.min, other.bounds.max)) &&
           glm::all(glm::lessThanEqual(other.bounds.min, bounds.max));
  }
  bool Overlaps(const CollisionBody& other) const;
  /// How far along the ray it is entered.
  std::optional<float> EntryDistance(const Ray& ray) const;

 private:
  void Rebuild();
  void MakeFalling(const RigidBody& settings);
  void Place();
  void MeasureBounds();
  void LeaveSimulation();

  Ref<Collider> collider;
  uint64_t presence;
  Simulation& simulation;
  std::unique_ptr<btConvexShape> shape;
  std::unique_ptr<btRigidBody> body;

  uint32_t revision = 0;
  uint32_t poseVersion = 0;
  Vec3 scale{1};
  /// From the object's origin to the shape's centre, scaled.
  Vec3 offset{0};
  Bounds bounds;
  bool trigger = false;
  bool hasRigidBody = false;
  bool turnsFreely = false;
};

}  // namespace modara
