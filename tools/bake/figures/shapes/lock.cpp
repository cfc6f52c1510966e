#include "bake/figures/shapes/lock.h"

#include <cmath>

#include "bake/modelling/primitives.h"

namespace modara::bake {
namespace {

/// Away from the scalp, and below it from the neck's axis.
Vec3 Outward(Vec3 point) {
  return Normalized(point - Vec3(0, std::min(point.y, kScalpCentre.y), kScalpCentre.z));
}

/// Halves whatever stands high above the crown. Cutting it off would leave locks in one plane.
Vec3 UnderHats(Vec3 point) {
  constexpr float kFreeLift = 0.012f;
  const float lift = (glm::length((point - kScalpCentre) / kScalpRadii) - 1) * kScalpRadii.x;
  const float excess = std::max(0.f, lift - kFreeLift) * SmoothStep(1.54f, 1.62f, point.y);
  return point - Outward(point) * excess * 0.5f;
}

}  // namespace

Weights HairWeights(Vec3 point) {
  const float hanging = SmoothStep(1.52f, 1.28f, point.y);
  const float behind = SmoothStep(0, -0.08f, point.z);
  return {{Index(Joint::Head), Index(Joint::Chest), Index(Joint::Hair)},
          {1 - hanging, hanging * (1 - behind), hanging * behind, 0}};
}

void AddLock(Shape& shape, const Lock& lock) {
  Tube tube{lock.path, lock.radii, 5, lock.segments, lock.flat};
  if (lock.onScalp) tube.outward = Outward;
  Surface surface = Sweep(tube);
  const float brightness = Lerp(0.92f, 1.f, Scatter(static_cast<int>(shape.mesh.TriangleCount())));
  for (Vertex& vertex : surface.vertices) {
    vertex.color = (kWhite * brightness).WithAlpha(1);
    vertex.weights = HairWeights(Spline(lock.path, vertex.uv.y));
    // Roots crowd together, where their outlines would be specks.
    vertex.outline = 0.8f * SmoothStep(0.1f, 0.4f, vertex.uv.y);
    if (!lock.onScalp) continue;
    // Bent towards the scalp's normal, the locks share one band of shine.
    const Vec3 outward = Outward(vertex.position);
    const float exposure = std::max(0.f, glm::dot(vertex.normal, outward) + 0.5f);
    vertex.normal = glm::normalize(vertex.normal + outward * 1.1f * exposure);
    vertex.shade = 0.7f * SmoothStep(0.7f, -0.8f, std::cos(vertex.uv.x * kTau));
    vertex.position = UnderHats(vertex.position);
  }
  shape.Add(surface);
}

}  // namespace modara::bake
