#pragma once

#include <array>
#include <cstdint>

#include "engine/base/math.h"

namespace modara {

/// The shape of what a camera sees.
struct Lens {
  bool orthographic = false;
  /// Vertical, in degrees; for a perspective lens.
  float fieldOfView = 60;
  /// In world units; for an orthographic lens.
  float halfHeight = 5;
  float nearClip = 0.3f;
  float farClip = 1000;
};

/// A lens placed in the world and aimed at a target of some size. Screen points are pixels from
/// the bottom left, with the depth along `forward` as z.
class View {
 public:
  static constexpr uint32_t kAllLayers = ~0u;

  View(const Lens& lens, Vec3 position, Quat rotation, Vec2 pixelSize,
       uint32_t layerMask = kAllLayers);

  bool Sees(int layer) const { return (layerMask >> layer & 1) != 0; }
  /// False only when the whole sphere is out of sight.
  bool SeesSphere(Vec3 center, float radius) const;
  /// The same for a box, given by its centre and its three half edges.
  bool SeesBox(Vec3 center, const Mat3& halfEdges) const;

  float DepthOf(Vec3 point) const { return glm::dot(point - position, forward); }
  /// The height of one pixel, in world units, at that depth.
  float PixelSizeAt(float depth) const;
  Vec3 WorldToScreen(Vec3 point) const;
  Vec3 ScreenToWorld(Vec3 point) const;

  const Lens lens;
  const Vec3 position;
  const Vec3 right;
  const Vec3 up;
  const Vec3 forward;
  const Vec2 pixelSize;
  const uint32_t layerMask;
  /// From the world to clip space.
  const Mat4 viewProjection;

 private:
  Mat4 ViewProjection() const;

  std::array<Vec4, 6> planes;
};

}  // namespace modara
