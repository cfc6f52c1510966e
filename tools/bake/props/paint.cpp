/*
 * Works out the look of a shape and writes it into the vertices. Under lays a shape's own settings
 * over the inherited paint, Painted applies the result to one form, and Fade later tints a whole
 * mesh by position. Stripes and bands use the uv that the form was built with, so they must come
 * before tiling and the uv window replace it.
 */
#include "bake/props/paint.h"

#include <algorithm>
#include <map>

namespace modara::bake {
namespace {

Json ReadMaterial(const JsonView& source) {
  if (source.IsString()) return {{"base", source.As<std::string>()}};
  if (!source.IsObject()) source.Fail("must be a material or the path of one");
  Json material = source.Raw();
  // An object that names a base is left without a "cull" of its own.
  if (!source["base"] && !source["cull"]) material["cull"] = "back";
  return material;
}

/// Colours whole strips of cells, splitting the vertices where two colours meet.
void PaintStrips(PropForm& form, const JsonView& source, int axis) {
  const auto colors = source.As<std::vector<Color>>();
  if (colors.empty()) source.Fail("needs a colour");
  const Surface whole = std::move(form.surface);
  form.surface = {};
  // Maps an old vertex and a colour to the new vertex. Triangles of one colour go on sharing
  // vertices, and the size of the map is the index of the next one.
  std::map<std::pair<uint32_t, size_t>, uint32_t> made;
  for (size_t first = 0; first < whole.indices.size(); first += 3) {
    const uint32_t* corners = &whole.indices[first];
    float middle = 0;
    for (int i = 0; i < 3; ++i) middle += whole.vertices[corners[i]].uv[axis] / 3;
    // The middle of the triangle decides, since its corners may lie on the border of two strips.
    // With 10 cells and 2 colours, 0.37 falls in strip 3 and takes colour 1.
    const size_t color = static_cast<size_t>(middle * form.cells[axis]) % colors.size();
    for (int i = 0; i < 3; ++i) {
      const auto [entry, added] = made.try_emplace({corners[i], color}, made.size());
      if (added) {
        form.surface.vertices.push_back(whole.vertices[corners[i]]);
        form.surface.vertices.back().color = colors[color];
      }
      form.surface.indices.push_back(entry->second);
    }
  }
}

/// The place of a vertex as seen along the axis that it faces most, upright and unmirrored.
Vec2 Projected(const Vertex& vertex) {
  const Vec3 p = vertex.position, n = vertex.normal, facing = glm::abs(n);
  if (facing.y > facing.x && facing.y > facing.z) return {p.x, -p.z};
  if (facing.x > facing.z) return {n.x > 0 ? p.z : -p.z, -p.y};
  return {n.z > 0 ? -p.x : p.x, -p.y};
}

}  // namespace

PropPaint PropPaint::Under(const PropShape& shape, size_t copy) const {
  PropPaint paint = *this;
  paint.color = shape["color"].Or(color);
  if (const JsonView colors = shape["colors"]) {
    // "colors" wins over "color" and starts again at its end: copy 4 of 3 colours takes the one at
    // index 1.
    paint.color = colors.At(copy % std::max<size_t>(colors.Size(), 1)).As<Color>();
  }
  paint.gloss = shape["gloss"].Or(gloss);
  paint.shade = shape["shade"].Or(shade);
  paint.outline = shape["outline"].Or(outline);
  paint.faceted = shape["faceted"].Or(faceted);
  paint.twoSided = shape["twoSided"].Or(twoSided);
  // A material replaces the inherited one as a whole; the two are not merged.
  if (const JsonView source = shape["material"]) paint.material = ReadMaterial(source);
  return paint;
}

Surface Painted(PropForm form, const PropPaint& paint, const PropShape& shape) {
  for (Vertex& vertex : form.surface.vertices) {
    vertex.color = paint.color;
    vertex.gloss = paint.gloss;
    vertex.shade = paint.shade;
    vertex.outline = paint.outline;
  }
  if (const JsonView stripes = shape["stripes"]) PaintStrips(form, stripes, 0);
  // Bands come last, so they replace the colours of stripes when a shape has both.
  if (const JsonView bands = shape["bands"]) PaintStrips(form, bands, 1);

  Surface& surface = form.surface;
  if (paint.faceted) surface.Facet();
  const Vec2 tile = shape["tile"].Or(Vec2(0));
  const Vec4 window = shape["uv"].Or(Vec4(0, 0, 1, 1));
  for (Vertex& vertex : surface.vertices) {
    // The origin lands in the middle of the texture: with a tile of 2, a projected 1 becomes 1. If
    // either size is 0, the form's own uv stays.
    if (tile.x > 0 && tile.y > 0) vertex.uv = Projected(vertex) / tile + 0.5f;
    vertex.uv = glm::mix(Vec2(window.x, window.y), Vec2(window.z, window.w), vertex.uv);
  }
  if (paint.twoSided) {
    // Copied after the uv is final, so both sides show the same part of the texture.
    Surface back = surface;
    back.Flip();
    surface.Append(back);
  }
  // `surface` refers into `form`, so without the move it would be copied.
  return std::move(surface);
}

void Fade(ModelMesh& mesh, const JsonView& fade) {
  const Bounds extent = mesh.Extent();
  Vec2 range{extent.min.y, extent.max.y};
  int axis = 1;
  if (fade.IsObject()) {
    fade.AllowOnly({"color", "x", "y", "z"});
    // Only one axis is used: x before z, and y when neither is given.
    axis = fade["x"] ? 0 : fade["z"] ? 2 : 1;
    range = fade[std::string_view("xyz").substr(axis, 1)].As<Vec2>();
  }
  const Color color = (fade.IsObject() ? fade["color"] : fade).As<Color>();
  for (ModelMesh::Primitive& primitive : mesh.primitives) {
    for (Vertex& vertex : primitive.surface.vertices) {
      // The fade colour is full at the start of the range, and the vertex has its own colour at
      // the end.
      vertex.color = Lerp(color, vertex.color, SmoothStep(range.x, range.y, vertex.position[axis]));
    }
  }
}

}  // namespace modara::bake
