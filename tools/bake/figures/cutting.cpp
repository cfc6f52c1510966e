/*
 * Turns heights, paths and callbacks into meshes, and holds the small curves that shape them. Rows
 * picks the heights, Wrapped lays a grid over them, and Cord follows a path as a ring or an open
 * tube. The callbacks give positions and weights together, so a surface bends like whatever it was
 * measured on.
 */
#include "bake/figures/cutting.h"

#include <algorithm>
#include <cmath>

namespace modara::bake {

Profile::Profile(const JsonView& source, float fallback) {
  if (!source || !source.IsArray()) {
    // A lone number becomes one key at height 0, which Heights reports like any other.
    keys = {{0, source.Or(fallback)}};
    return;
  }
  keys = source.As<std::vector<Vec2>>();
  if (keys.empty() || !std::ranges::is_sorted(keys, {}, [](Vec2 key) { return key.x; })) {
    source.Fail("expected [y, value] pairs by rising y");
  }
}

float Profile::At(float y) const {
  // Stops at the first key at or above y, or at the last one. With keys at 1.0 and 1.2, y = 1.05
  // stops at the second and blends a quarter of the way.
  size_t next = 0;
  while (next + 1 < keys.size() && keys[next].x < y) ++next;
  const Vec2 below = keys[next > 0 ? next - 1 : 0];
  return Lerp(below.y, keys[next].y, InverseLerp(below.x, keys[next].x, y));
}

std::vector<float> Profile::Heights() const {
  std::vector<float> heights;
  for (const Vec2 key : keys) heights.push_back(key.x);
  return heights;
}

std::vector<float> Rows(float low, float high, std::span<const float> shared,
                        std::span<const float> extra) {
  std::vector<float> rows = {low, high};
  // Tests each height against the rows kept so far, so the ends win over `shared`, and `shared`
  // over `extra`. Beside a shared 1.04, an extra 1.05 is dropped, as 0.01 is less than 0.018.
  const auto add = [&](std::span<const float> heights, float leastGap) {
    for (const float y : heights) {
      const auto isNear = [&](float row) { return std::abs(row - y) < leastGap; };
      if (y > low && y < high && std::ranges::none_of(rows, isNear)) rows.push_back(y);
    }
  };
  add(shared, 0.006f);
  add(extra, 0.018f);
  std::ranges::sort(rows);
  return rows;
}

Surface Wrapped(int columns, const std::vector<float>& rows,
                const std::function<Vertex(float u, float y)>& vertexAt) {
  const int cells = static_cast<int>(rows.size()) - 1;
  // v * cells can land just under a whole number, so it is rounded to find the row. There must be
  // at least two rows.
  return Grid(columns, cells,
              [&](float u, float v) { return vertexAt(u, rows[std::lround(v * cells)]); });
}

Surface Cord(int segments, float radius, const std::function<Vertex(float t)>& vertexAt) {
  const int sides = radius < 0.0095f ? 3 : radius < 0.015f ? 4 : 5;
  const bool isRing = glm::distance(vertexAt(0).position, vertexAt(1).position) < 1e-3f;
  Surface cord;
  if (isRing) {
    const auto pointAt = [&](float angle) { return vertexAt(Wrap(angle / kTau, 1)).position; };
    cord = Loop(pointAt, radius, segments, sides);
  } else {
    Tube tube{.path = {}, .radii = {radius}, .sides = sides, .segments = segments};
    for (int i = 0; i <= segments; ++i) {
      tube.path.push_back(vertexAt(static_cast<float>(i) / segments).position);
    }
    cord = Sweep(tube);
  }
  // The path's own parameter is in u on a ring and in v on a tube.
  for (Vertex& vertex : cord.vertices) {
    vertex.weights = vertexAt(isRing ? vertex.uv.x : vertex.uv.y).weights;
  }
  return cord;
}

float Around(Vec3 values, float angle) {
  // The squared cosine is the share of front or back: at 60 degrees it is 0.25, which leaves three
  // quarters to the side.
  const float ahead = std::cos(angle);
  return Lerp(values.y, ahead > 0 ? values.x : values.z, ahead * ahead);
}

float Tatter(float u, int columns) {
  // The remainder makes u = 1 the same column as u = 0, so the torn edge closes at the seam.
  const int column = static_cast<int>(std::lround(u * columns)) % columns;
  return (column % 2 ? 1 : -1) * Lerp(0.25f, 1.f, Scatter(column));
}

std::vector<Vec2> StarOutline(float innerRadius) {
  constexpr int kCorners = 10;
  std::vector<Vec2> outline;
  for (int i = 0; i < kCorners; ++i) {
    const float angle = i * kTau / kCorners;
    outline.push_back(Vec2(std::sin(angle), std::cos(angle)) * (i % 2 ? innerRadius : 1));
  }
  return outline;
}

}  // namespace modara::bake
