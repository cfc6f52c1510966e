#pragma once

#include <limits>

#include "engine/base/math.h"

namespace modara {

/// An upright rectangle; (x, y) is its bottom left corner.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  static Rect FromCorners(Vec2 min, Vec2 max) {
    return {min.x, min.y, max.x - min.x, max.y - min.y};
  }

  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + width, y + height}; }
  Vec2 Size() const { return {width, height}; }
  Vec2 Center() const { return Min() + Size() * 0.5f; }
  bool IsEmpty() const { return width <= 0 || height <= 0; }

  /// The low edges are inside, the high ones outside.
  bool Contains(Vec2 p) const {
    return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height;
  }

  /// The area that both cover; empty when there is none.
  Rect Intersection(const Rect& other) const {
    const Vec2 min = glm::max(Min(), other.Min());
    return FromCorners(min, glm::max(min, glm::min(Max(), other.Max())));
  }

  friend bool operator==(const Rect&, const Rect&) = default;
};

/// A box along the axes. It starts empty and grows around the points that it is given.
struct Bounds {
  Vec3 min{std::numeric_limits<float>::max()};
  Vec3 max{std::numeric_limits<float>::lowest()};

  bool IsEmpty() const { return min.x > max.x; }
  Vec3 Center() const { return (min + max) * 0.5f; }
  Vec3 Size() const { return max - min; }

  void Add(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }

  void Add(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
  }

  /// The box around this one after `matrix` has moved it.
  Bounds Transformed(const Mat4& matrix) const {
    if (IsEmpty()) return {};
    const Vec3 center(matrix * Vec4(Center(), 1));
    const Vec3 half = Size() * 0.5f;
    const Vec3 reach = glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y +
                       glm::abs(Vec3(matrix[2])) * half.z;
    return {center - reach, center + reach};
  }
};

/// A half-line; `direction` is a unit vector.
struct Ray {
  Vec3 origin{0};
  Vec3 direction = kForward;

  Vec3 At(float distance) const { return origin + direction * distance; }
};

}  // namespace modara
