#include "engine/physics/convex_shape.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/physics/simulation.h"
#include "engine/render/mesh.h"

namespace modara {
namespace {

/// Bullet rounds every corner by this much. A flat or vanished shape keeps that thickness.
constexpr float kMargin = 0.004f;

/// The outermost vertices in this many directions collide as well as thousands, and far more
/// cheaply.
constexpr int kHullDirections = 48;

/// Spreads the directions evenly over the sphere, along a spiral.
Vec3 HullDirection(int index) {
  constexpr float kGoldenAngle = 2.39996f;
  const float y = 1 - 2 * static_cast<float>(index) / (kHullDirections - 1);
  const float angle = kGoldenAngle * static_cast<float>(index);
  return Vec3(std::cos(angle), 0, std::sin(angle)) * std::sqrt(1 - y * y) + kUp * y;
}

std::unique_ptr<btConvexShape> MakeHull(const ColliderShape& shape, Vec3 scale) {
  std::vector<Vec3> corners;
  for (int i = 0; i < kHullDirections; ++i) {
    // Seen as if its box were a cube, a flat garment keeps as much of its outline as a round one.
    const Vec3 direction = HullDirection(i) / glm::max(shape.size, kMargin);
    const auto outermost = std::ranges::max_element(
        shape.mesh->Data().vertices, {},
        [&](const MeshVertex& vertex) { return glm::dot(vertex.position, direction); });
    if (std::ranges::count(corners, outermost->position) == 0)
      corners.push_back(outermost->position);
  }
  auto hull = std::make_unique<btConvexHullShape>();
  hull->setMargin(kMargin);
  for (const Vec3& corner : corners) hull->addPoint(ToBullet((corner - shape.center) * scale));
  return hull;
}

}  // namespace

std::unique_ptr<btConvexShape> MakeConvexShape(const ColliderShape& shape, Vec3 scale) {
  if (shape.kind == ColliderShape::Kind::Hull) return MakeHull(shape, scale);
  const Vec3 half = glm::max(glm::abs(shape.size * scale) / 2.0f, kMargin);
  if (shape.kind == ColliderShape::Kind::Capsule) {
    const float radius = std::max(half.x, half.z);
    return std::make_unique<btCapsuleShape>(radius, 2 * std::max(half.y - radius, 0.0f));
  }
  auto box = std::make_unique<btBoxShape>(ToBullet(half));
  box->setMargin(kMargin);
  return box;
}

}  // namespace modara
