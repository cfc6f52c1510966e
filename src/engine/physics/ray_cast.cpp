/*
 * Passes the ray to the PhysicsSystem if there is one; without it, nothing is hit.
 */
#include "engine/physics/ray_cast.h"

#include "engine/physics/physics_system.h"

namespace modara {

std::optional<RayHit> CastRay(const Ray& ray, LayerMask layers, float maxDistance) {
  PhysicsSystem* physics = Systems::Find<PhysicsSystem>();
  return physics ? physics->CastRay(ray, layers, maxDistance) : std::nullopt;
}

}  // namespace modara
