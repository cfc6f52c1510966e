#pragma once

#include <limits>
#include <optional>

#include "engine/base/geometry.h"
#include "engine/physics/collider.h"
#include "engine/scene/layer.h"

namespace modara {

/// Where a ray entered a collider, and how far along the ray that was.
struct RayHit {
  Ref<Collider> collider;
  Vec3 point;
  float distance;
};

/// The nearest collider that the ray enters, triggers included, with everything where it is now.
std::optional<RayHit> CastRay(const Ray& ray, LayerMask layers = LayerMask::All(),
                              float maxDistance = std::numeric_limits<float>::infinity());

}  // namespace modara
