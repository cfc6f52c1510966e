#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/system.h"
#include "engine/physics/collision_body.h"
#include "engine/physics/ray_cast.h"

namespace modara {

/// Steps the simulation, then reports trigger contacts. Triggers stay out of Bullet's world: only
/// the few rigid bodies can set them off, so testing those against every box costs less than
/// keeping a tree of spinning pick-ups. Everything happens in the order in which the colliders were
/// enabled, which makes runs repeatable.
class PhysicsSystem final : public System {
 public:
  PhysicsSystem();
  ~PhysicsSystem() override;

  /// For a collider that has just been enabled.
  void Add(Collider& collider);
  std::optional<RayHit> CastRay(const Ray& ray, LayerMask layers, float maxDistance);

  void Run(Phase phase) override;

 private:
  /// The presences of two bodies, the lower first.
  using Contact = std::pair<uint64_t, uint64_t>;

  void ReadObjects();
  std::vector<Contact> PossibleContacts() const;
  void ReportContacts();
  /// Null once it is no longer present.
  CollisionBody* UpToDate(uint64_t presence) const;

  std::unique_ptr<Simulation> simulation;
  /// Sorted by presence. Those that have gone stay until the next step, so that no listener can
  /// pull a body from under the report.
  std::vector<std::unique_ptr<CollisionBody>> bodies;
  /// Sorted.
  std::vector<Contact> contacts;
};

}  // namespace modara
