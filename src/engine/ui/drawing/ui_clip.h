#pragma once

#include <memory>
#include <vector>

#include "engine/ui/drawing/convex_clip.h"

namespace modara {

/// Maps an object's local points into the plane of its canvas.
struct Placement {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin{0};

  /// Depth is dropped, so a turn about y shows as a narrowing.
  static Placement Flatten(const Mat4& matrix) {
    return {Vec2(matrix[0]), Vec2(matrix[1]), Vec2(matrix[3])};
  }

  Vec2 operator()(Vec2 point) const { return origin + xAxis * point.x + yAxis * point.y; }
  /// This placement, followed by `outer`.
  Placement Then(const Placement& outer) const {
    const Placement turn{outer.xAxis, outer.yAxis, Vec2(0)};
    return {turn(xAxis), turn(yAxis), outer(origin)};
  }
  float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
  bool IsCollapsed() const { return Determinant() == 0; }

  /// The local point that lands on `point`. Not for a collapsed placement.
  Vec2 Undo(Vec2 point) const {
    const Vec2 d = point - origin;
    return Vec2(d.x * yAxis.y - d.y * yAxis.x, d.y * xAxis.x - d.x * xAxis.y) / Determinant();
  }
};

/// The part of a canvas in which a graphic may show. Geometry is cut on the CPU, so clipping works
/// at any angle and a plain clip splits no batch.
struct UiClip {
  /// A quad of a shaped mask, and where its texture lies.
  struct Piece {
    ConvexArea area;
    Placement quad;     ///< From the unit square to the canvas.
    Placement texture;  ///< From the unit square to texture coordinates.
  };

  /// This clip, narrowed to a rectangle.
  UiClip Within(const Rect& rect, const Placement& placement) const;
  /// This clip with the alpha of `mesh` as its shape, in place of any shape that it had.
  UiClip Shaped(const UiMesh& mesh, const Placement& placement) const;

  /// Leaves the shape out of account.
  bool Contains(Vec2 point) const;

  ConvexArea area;
  std::shared_ptr<const Texture> shape;  ///< Null for a plain clip.
  std::vector<Piece> pieces;
};

}  // namespace modara
