/*
 * Clips quads against a convex area one side at a time, feeding the polygon left by each cut into
 * the next, and splits the outcome into quads again.
 */
#include "engine/ui/drawing/convex_clip.h"

#include <algorithm>

namespace modara {
namespace {

UiVertex Between(const UiVertex& a, const UiVertex& b, float t) {
  return {Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.color, b.color, t), a.edge};
}

void Cut(const std::vector<UiVertex>& polygon, const HalfPlane& side, std::vector<UiVertex>& kept) {
  kept.clear();
  for (size_t i = 0; i < polygon.size(); ++i) {
    const UiVertex& from = polygon[i];
    const UiVertex& to = polygon[(i + 1) % polygon.size()];
    const float fromDepth = side.Depth(from.position);
    const float toDepth = side.Depth(to.position);
    if (fromDepth >= 0) kept.push_back(from);
    // Depths of 3 and -1 cross at 3 / 4 of the way. A corner exactly on the line has been kept
    // above and gets no second vertex here.
    if (fromDepth * toDepth < 0)
      kept.push_back(Between(from, to, fromDepth / (fromDepth - toDepth)));
  }
}

}  // namespace

void Narrow(ConvexArea& area, std::span<const Vec2> corners) {
  const Vec2 first = corners[1] - corners[0];
  const Vec2 second = corners[2] - corners[0];
  // The sign of the cross product tells the winding, and flips the normals inward. It needs at
  // least three corners, the first three not on one line.
  const float turn = first.x * second.y - first.y * second.x < 0 ? -1 : 1;
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vec2 edge = corners[(i + 1) % corners.size()] - corners[i];
    area.emplace_back(corners[i], Vec2(-edge.y, edge.x) * turn);
  }
}

void ClipQuads(std::span<const UiVertex> quads, const ConvexArea& area,
               std::vector<UiVertex>& result) {
  std::vector<UiVertex> polygon;
  std::vector<UiVertex> kept;
  for (size_t first = 0; first + 4 <= quads.size(); first += 4) {
    const std::span<const UiVertex> quad = quads.subspan(first, 4);
    polygon.assign(quad.begin(), quad.end());
    for (const HalfPlane& side : area) {
      const auto outside = [&](const UiVertex& vertex) { return side.Depth(vertex.position) < 0; };
      if (std::none_of(polygon.begin(), polygon.end(), outside)) continue;
      Cut(polygon, side, kept);
      polygon.swap(kept);
    }
    // Fans out from corner 0. Five corners give the quads 0, 1, 2, 3 and 0, 3, 4, 4, where the
    // repeated corner makes a triangle; a polygon cut away entirely gives none.
    for (size_t i = 1; i + 1 < polygon.size(); i += 2) {
      result.insert(result.end(), {polygon[0], polygon[i], polygon[i + 1],
                                   polygon[std::min(i + 2, polygon.size() - 1)]});
    }
  }
}

}  // namespace modara
