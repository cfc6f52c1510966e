#pragma once

#include <span>
#include <vector>

#include "engine/ui/drawing/ui_mesh.h"

namespace modara {

/// One side of a straight line.
struct HalfPlane {
  /// The side of the line through `point` that `inward` points to.
  HalfPlane(Vec2 point, Vec2 inward) : inward(inward), offset(glm::dot(point, inward)) {}

  /// Positive inside, negative outside.
  float Depth(Vec2 point) const { return glm::dot(point, inward) - offset; }

  Vec2 inward;
  float offset;
};

/// The area inside all of its sides; everywhere when it has none.
using ConvexArea = std::vector<HalfPlane>;

/// Narrows `area` to the inside of a convex polygon, which may wind either way.
void Narrow(ConvexArea& area, std::span<const Vec2> corners);

/// Appends what is left of `quads` inside `area` to `result`, as quads again.
void ClipQuads(std::span<const UiVertex> quads, const ConvexArea& area,
               std::vector<UiVertex>& result);

}  // namespace modara
