#pragma once

#include <array>

#include "engine/base/math.h"
#include "engine/scene/layer.h"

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
  View(const Lens& lens, Vec3 position, Quat rotation, Vec2 pixelSize,
       LayerMask layers = LayerMask::All());

  bool Sees(Layer layer) const { return layers.Contains(layer); }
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
  const LayerMask layers;
  /// From the world to clip space.
  const Mat4 viewProjection;

 private:
  Mat4 ViewProjection() const;

  std::array<Vec4, 6> planes;
};

}  // namespace modara
