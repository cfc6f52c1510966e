#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// The world is left-handed: x right, y up, z forward. Angles are degrees unless a name says
// otherwise, and a positive yaw turns forward towards +x.

namespace modara {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using Quat = glm::quat;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }
constexpr float Clamp01(float value) { return value < 0 ? 0 : value > 1 ? 1 : value; }

/// Blends from `a` to `b`, going on beyond them for a factor outside 0 to 1.
template <class T>
constexpr T LerpUnclamped(const T& a, const T& b, float t) {
  return a + (b - a) * t;
}

/// Blends from `a` to `b`; the factor is clamped to 0 to 1.
template <class T>
constexpr T Lerp(const T& a, const T& b, float t) {
  return LerpUnclamped(a, b, Clamp01(t));
}

/// Blends two rotations the short way round; the factor is clamped.
Quat Lerp(const Quat& a, const Quat& b, float t);

/// Where `value` lies between `a` and `b`, clamped to 0 to 1; 0 when they are equal.
float InverseLerp(float a, float b, float value);

/// Rises smoothly from 0 at `a` to 1 at `b`; `a` may be the greater.
float SmoothStep(float a, float b, float value);

/// `value` wrapped into 0 (included) to `length` (excluded).
float Wrap(float value, float length);

/// The shortest turn from one angle to another, in -180 to 180.
float DeltaAngle(float from, float to);

/// Blends two angles the short way round; the factor is clamped.
float LerpAngle(float from, float to, float t);

/// The unit vector, or zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);

/// The unsigned angle between two directions; 0 when either is zero.
float AngleBetween(Vec3 a, Vec3 b);

/// The rotation by `degrees` about a unit axis.
Quat AngleAxis(float degrees, Vec3 axis);

/// The rotation for Euler angles, which apply about z, then x, then y.
Quat FromEuler(Vec3 degrees);

/// The Euler angles of a rotation, each in 0 to 360.
Vec3 ToEuler(const Quat& rotation);

/// The rotation that turns +z to `forward`, with +y as near to `up` as it can be. No rotation for a
/// zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

/// The matrix that scales, then rotates, then moves.
Mat4 Compose(Vec3 position, const Quat& rotation, Vec3 scale);

}  // namespace modara
