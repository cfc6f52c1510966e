/*
 * Narrows the region of a canvas in which graphics may show, by a rectangle or by the quads of a
 * mask mesh. Both calls place corners on the canvas, hand them to `Narrow` and return a changed
 * copy, so the clip they start from stays as it was.
 */
#include "engine/ui/drawing/ui_clip.h"

#include <algorithm>
#include <array>

namespace modara {

UiClip UiClip::Within(const Rect& rect, const Placement& placement) const {
  UiClip clip = *this;
  if (rect.IsEmpty()) {
    // Two sides that face apart leave nothing.
    clip.area = {{Vec2(1, 0), Vec2(1, 0)}, {Vec2(0), Vec2(-1, 0)}};
    return clip;
  }
  Narrow(clip.area, std::array{placement(rect.Min()), placement({rect.x, rect.Max().y}),
                               placement(rect.Max()), placement({rect.Max().x, rect.y})});
  return clip;
}

bool UiClip::Contains(Vec2 point) const {
  return std::ranges::all_of(area, [&](const HalfPlane& side) { return side.Depth(point) >= 0; });
}

UiClip UiClip::Shaped(const UiMesh& mesh, const Placement& placement) const {
  UiClip clip{area, mesh.texture, {}};
  for (size_t first = 0; first + 4 <= mesh.vertices.size(); first += 4) {
    const UiVertex* quad = &mesh.vertices[first];
    std::array<Vec2, 4> corners;
    for (size_t i = 0; i < corners.size(); ++i) corners[i] = placement(quad[i].position);
    // Both placements use the same three corners, so undoing `quad` and then applying `texture`
    // takes a canvas point to its texture coordinates.
    Piece piece{{},
                {corners[1] - corners[0], corners[2] - corners[0], corners[0]},
                {quad[1].uv - quad[0].uv, quad[2].uv - quad[0].uv, quad[0].uv}};
    // `Undo` divides by the determinant, which is zero here.
    if (piece.quad.IsCollapsed()) continue;
    Narrow(piece.area, corners);
    clip.pieces.push_back(std::move(piece));
  }
  return clip;
}

}  // namespace modara
