#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/json.h"
#include "engine/base/math.h"

namespace modara::bake {

inline constexpr float kTau = 2 * kPi;

/// A Catmull-Rom curve through `points` (at least one), which lie evenly from t = 0 to t = 1.
template <class T>
T Spline(const std::vector<T>& points, float t) {
  const int count = static_cast<int>(points.size());
  if (count == 1) return points[0];
  const int span = std::min(static_cast<int>(Clamp01(t) * (count - 1)), count - 2);
  const float x = Clamp01(t) * (count - 1) - span;
  const T& from = points[span];
  const T& to = points[span + 1];
  const T before = span > 0 ? points[span - 1] : from * 2.f - to;
  const T after = span + 2 < count ? points[span + 2] : to * 2.f - from;
  const T square = before * 2.f - from * 5.f + to * 4.f - after;
  const T cube = (from - to) * 3.f + after - before;
  return from + (to - before + (square + cube * x) * x) * (0.5f * x);
}

/// A number from 0 to 1 that looks random but depends on `index` alone.
float Scatter(int index);

/// An upright shape given by its cross-sections, and smooth between them.
class RingTable {
 public:
  /// Two half ellipses that share their width.
  struct Ring {
    float halfWidth = 0, front = 0, back = 0, centreZ = 0;
  };

  /// `rows` lists [y, halfWidth, front, back] or [y, halfWidth, front, back, centreZ] by rising y.
  explicit RingTable(const JsonView& rows);
  RingTable(std::initializer_list<std::pair<float, Ring>> rows);

  /// The end rings go on beyond the table's ends.
  Ring At(float y) const;
  /// The point `offset` outside the shape. The angle is in radians: 0 is +z, a quarter turn +x.
  Vec3 Point(float y, float angle, float offset = 0) const;
  /// The heights of the rows.
  const std::vector<float>& Heights() const { return heights; }

 private:
  Vec4 SlopeAt(size_t row) const;

  std::vector<float> heights;
  std::vector<Vec4> rings;
};

}  // namespace modara::bake
