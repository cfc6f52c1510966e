/*
 * Implements blending, angle wrapping and rotation conversion on top of glm. Angles come in and go
 * out as degrees; radians stay inside the functions. Degenerate input gives zero or no rotation
 * instead of NaN where a guard catches it, and `LookRotation` relies on `Normalized` returning
 * exactly zero.
 */
#include "engine/base/math.h"

#include <cmath>

namespace modara {
namespace {

constexpr float kShortestLength = 1e-5f;

template <class Vector>
Vector UnitOrZero(Vector v) {
  const float length = glm::length(v);
  return length > kShortestLength ? v / length : Vector(0);
}

/// Rounding must not turn an angle of 0 into 359.99997.
float ReadableAngle(float radians) {
  constexpr float kNoise = 1e-3f;
  const float degrees = Degrees(radians);
  return std::abs(degrees) < kNoise ? 0 : Wrap(degrees, 360);
}

}  // namespace

Quat Lerp(const Quat& a, const Quat& b, float t) {
  const float share = Clamp01(t);
  // `b` and `-b` are the same rotation; a negative dot product means that `-b` is nearer. The sum
  // is shorter than a unit, hence the normalising.
  return glm::normalize(a * (1 - share) + (glm::dot(a, b) < 0 ? -b : b) * share);
}

float InverseLerp(float a, float b, float value) {
  // The test avoids 0 / 0. A falling range works too: from 10 to 0, the value 2.5 gives -7.5 / -10
  // = 0.75.
  return a == b ? 0 : Clamp01((value - a) / (b - a));
}

float SmoothStep(float a, float b, float value) {
  const float t = InverseLerp(a, b, value);
  return t * t * (3 - 2 * t);
}

float Wrap(float value, float length) {
  // `floor` rounds down for negatives too: -30 in 360 gives -30 + 360 = 330.
  const float wrapped = value - std::floor(value / length) * length;
  // A tiny negative value can round up to `length` itself, which is excluded, so it becomes 0.
  return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
  // From 10 to 350 wraps to 340 and so turns -20; from 350 to 10 turns 20. Half a turn gives 180,
  // not -180.
  const float turn = Wrap(to - from, 360);
  return turn > 180 ? turn - 360 : turn;
}

// The result isn't wrapped: from 350 to 10 it ends at 370.
float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

Vec2 Normalized(Vec2 v) { return UnitOrZero(v); }
Vec3 Normalized(Vec3 v) { return UnitOrZero(v); }

float AngleBetween(Vec3 a, Vec3 b) {
  // Adding 0 turns a dot product of -0 into +0; `atan2(0, -0)` would give 180 degrees for a zero
  // vector.
  return Degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b) + 0.f));
}

Quat AngleAxis(float degrees, Vec3 axis) { return glm::angleAxis(Radians(degrees), axis); }

Quat FromEuler(Vec3 degrees) {
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(const Quat& rotation) {
  const Mat3 axes = glm::mat3_cast(rotation);
  const float level = std::hypot(axes[2].x, axes[2].z);
  // `level` is never negative, so the pitch lies within -90 to 90 before wrapping; looking up by
  // 30 reads as 330.
  const float pitch = std::atan2(-axes[2].y, level);
  // Looking straight up or down, yaw and roll turn about one axis: the yaw takes it all.
  if (level < 1e-4f) {
    return {ReadableAngle(pitch), ReadableAngle(std::atan2(-axes[0].z, axes[0].x)), 0};
  }
  return {ReadableAngle(pitch), ReadableAngle(std::atan2(axes[2].x, axes[2].z)),
          ReadableAngle(std::atan2(axes[0].y, axes[1].y))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == Vec3(0)) return kNoRotation;
  Vec3 x = Normalized(glm::cross(up, z));
  // When `up` is zero or parallel to `forward`, another up is chosen. Straight up or down, the
  // sign of `z.y` makes x come out as `kRight` both ways.
  if (x == Vec3(0)) x = Normalized(glm::cross(std::abs(z.y) > 0.9f ? -z.y * kForward : kUp, z));
  return glm::quat_cast(Mat3(x, glm::cross(z, x), z));
}

Mat4 Compose(Vec3 position, const Quat& rotation, Vec3 scale) {
  const Mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
          Vec4(position, 1)};
}

}  // namespace modara
