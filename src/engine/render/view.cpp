/*
 * Turns a lens and a pose into a view-projection matrix and the six planes around what it sees.
 * The planes serve the visibility tests, while the conversions between world and screen work from
 * the camera's axes and the size of a pixel at a given depth.
 */
#include "engine/render/view.h"

#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

namespace modara {

// `ViewProjection` reads the lens, the position, the axes and the pixel size, so those members
// must be declared before `viewProjection`.
View::View(const Lens& lens, Vec3 position, Quat rotation, Vec2 pixelSize, LayerMask layers)
    : lens(lens),
      position(position),
      right(rotation * Vec3(1, 0, 0)),
      up(rotation * Vec3(0, 1, 0)),
      forward(rotation * Vec3(0, 0, 1)),
      pixelSize(pixelSize),
      layers(layers),
      viewProjection(ViewProjection()) {
  // A point is inside when -w <= x <= w in clip space, and likewise for y and z. So row 3 plus row
  // 0 gives the left plane and row 3 minus row 0 the right, both positive inside.
  const Mat4 rows = glm::transpose(viewProjection);
  for (int axis = 0; axis < 3; ++axis) {
    planes[2 * axis] = rows[3] + rows[axis];
    planes[2 * axis + 1] = rows[3] - rows[axis];
  }
  // With normals of length 1, the tests below get distances in world units, comparable to a
  // radius.
  for (Vec4& plane : planes) plane /= glm::length(Vec3(plane));
}

Mat4 View::ViewProjection() const {
  const float aspect = pixelSize.x / pixelSize.y;
  const float halfWidth = lens.halfHeight * aspect;
  const Mat4 projection = lens.orthographic
                              ? glm::orthoLH_NO(-halfWidth, halfWidth, -lens.halfHeight,
                                                lens.halfHeight, lens.nearClip, lens.farClip)
                              : glm::perspectiveLH_NO(glm::radians(lens.fieldOfView), aspect,
                                                      lens.nearClip, lens.farClip);
  // The axes are perpendicular and of length 1, so the transpose undoes the rotation.
  return projection * glm::translate(Mat4(glm::transpose(Mat3(right, up, forward))), -position);
}

// May pass a sphere that is just outside near a corner of the volume, but never rejects one that
// reaches in.
bool View::SeesSphere(Vec3 center, float radius) const {
  for (const Vec4& plane : planes) {
    if (glm::dot(Vec3(plane), center) + plane.w < -radius) return false;
  }
  return true;
}

bool View::SeesBox(Vec3 center, const Mat3& halfEdges) const {
  for (const Vec4& plane : planes) {
    // Projects each half edge, a column of `halfEdges`, onto the plane's normal. Their sum is how
    // far the box reaches towards the plane, whatever its rotation.
    const Vec3 reach = glm::abs(Vec3(plane) * halfEdges);
    if (glm::dot(Vec3(plane), center) + plane.w < -(reach.x + reach.y + reach.z)) return false;
  }
  return true;
}

float View::PixelSizeAt(float depth) const {
  const float halfHeight =
      lens.orthographic ? lens.halfHeight : depth * std::tan(glm::radians(lens.fieldOfView) / 2);
  return 2 * halfHeight / pixelSize.y;
}

Vec3 View::WorldToScreen(Vec3 point) const {
  const float depth = DepthOf(point);
  const float unitsPerPixel = PixelSizeAt(depth);
  // In perspective, a point level with the camera has no place on the screen.
  if (unitsPerPixel == 0) return Vec3(0);
  const Vec2 offset(glm::dot(point - position, right), glm::dot(point - position, up));
  return {pixelSize / 2.0f + offset / unitsPerPixel, depth};
}

// Undoes `WorldToScreen`, so `point.z` is a depth in world units along `forward`.
Vec3 View::ScreenToWorld(Vec3 point) const {
  const Vec2 offset = (Vec2(point) - pixelSize / 2.0f) * PixelSizeAt(point.z);
  return position + right * offset.x + up * offset.y + forward * point.z;
}

}  // namespace modara
