/*
 * Changes a finished mesh in place: Underline appends one quad, and Gradient recolours the
 * vertices that are there. Their order therefore matters, as a quad added before the gradient is
 * coloured with the rest.
 */
#include "foundation/ui/widgets/mesh_effects.h"

#include <algorithm>

#include "engine/scene/fields.h"
#include "engine/ui/text.h"
#include "engine/ui/text/glyph_atlas.h"

namespace modara {

void Underline::Describe(Fields& fields) {
  fields.Optional("UnderlineColor", UnderlineColor);
  fields.Optional("LineOffset", LineOffset);
  fields.Optional("LineThickness", LineThickness);
}

Vec2 Underline::GetUnderlineCharUV() { return GlyphAtlas::Holding({}).Underline().uv.Center(); }

void Underline::Modify(UiMesh& mesh) {
  const Ref<Text> text = Object().Get<Text>();
  // Without vertices there may be no first or last line to read, and no last vertex to take the
  // edge from.
  if (!text || mesh.vertices.empty()) return;
  const TextLine& first = text->Block().lines.front();
  const TextLine& last = text->Block().lines.back();
  // For a single line the mean is its own baseline. At baseline -20 with the default offset and
  // thickness, the quad reaches from -23 to -21.
  const float top = (first.baseline + last.baseline) / 2 - LineOffset;
  const Vec2 uv = GetUnderlineCharUV();
  mesh.AddQuad(Rect::FromCorners({first.box.x, top - LineThickness}, {last.box.Max().x, top}),
               {uv.x, uv.y, 0, 0}, UnderlineColor, mesh.vertices.back().edge);
}

void Gradient::Describe(Fields& fields) {
  fields.Optional("topColor", topColor);
  fields.Optional("bottomColor", bottomColor);
  fields.Optional("IsLeftToRight", IsLeftToRight);
}

void Gradient::Modify(UiMesh& mesh) {
  if (mesh.vertices.empty()) return;
  const int axis = IsLeftToRight ? 0 : 1;
  const auto [lowest, highest] = std::minmax_element(
      mesh.vertices.begin(), mesh.vertices.end(),
      [axis](const UiVertex& a, const UiVertex& b) { return a.position[axis] < b.position[axis]; });
  const float min = lowest->position[axis];
  const float extent = highest->position[axis] - min;
  for (UiVertex& vertex : mesh.vertices) {
    // In a mesh from 10 to 30, a vertex at 15 gets a share of 0.25. The check avoids dividing by
    // zero when all vertices are level.
    const float share = extent > 0 ? (vertex.position[axis] - min) / extent : 0;
    vertex.color = Lerp(bottomColor, topColor, share);
  }
}

}  // namespace modara
