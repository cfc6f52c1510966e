/*
 * Turns the one form key of a shape into a surface with uv, plus the number of strips that its uv
 * divides into. BuildForm looks up the key and calls its builder, which reads its numbers from the
 * key's value and its detail, such as sides and segments, from the shape around it. The strip
 * counts must match the way the uv runs, because painting later finds the strip of a triangle from
 * them.
 */
#include "bake/props/forms.h"

#include <algorithm>
#include <cmath>

#include "bake/modelling/primitives.h"
#include "bake/props/outline.h"

namespace modara::bake {
namespace {

constexpr int kRoundSides = 10;
constexpr int kFewestSides = 3;

template <class Point>
std::vector<Point> ReadPoints(const JsonView& source) {
  // A single point gives no span to turn or to sweep along.
  if (source.Size() < 2) source.Fail("needs two points or more");
  return source.As<std::vector<Point>>();
}

/// Points the outside of a grid along cross(along u, along v), whatever it encloses.
void OrientByUv(Surface& surface) {
  if (surface.indices.empty()) return;
  // Only the first triangle is tested, so the grid must be wound the same way throughout. A
  // negative cross product of its uv edges means that it is wound the other way.
  const auto uv = [&](size_t corner) { return surface.vertices[surface.indices[corner]].uv; };
  const Vec2 a = uv(1) - uv(0), b = uv(2) - uv(0);
  if (a.x * b.y < a.y * b.x) surface.Flip();
}

/// One face of a box, reaching half-way round its rounded edges.
Surface BoxFace(const Mat3& axes, Vec3 half, float round, int steps) {
  const int cells = 2 * steps + 1;
  const Vec3 core = half - round;
  // Which end of the core a grid line starts from, and how far it leans over that edge.
  const auto line = [&](float t) {
    const int index = static_cast<int>(std::lround(t * cells));
    const float end = index > steps ? 1 : -1;
    const float lean = index > steps ? index - steps - 1 : steps - index;
    // The outermost line leans by tan 45° = 1, half-way to the neighbouring face, where that
    // face's own rounding begins. Without steps there is no lean, and the division by zero is
    // avoided.
    return Vec2(end, steps == 0 ? 0 : end * std::tan(kPi / 4 * lean / steps));
  };
  const auto normalAt = [&](Vec2 uv) {
    return Normalized(axes * Vec3(line(uv.x).y, line(uv.y).y, 1));
  };
  Surface face = Grid(cells, cells, [&](float u, float v) {
    return Vertex{
        .position = axes * Vec3(line(u).x, line(v).x, 1) * core + normalAt({u, v}) * round,
        .uv = {u, v}};
  });
  face.FaceTowards(axes[2]);
  // The normals come from the function that also placed the vertices, so they follow the rounding
  // exactly.
  for (Vertex& vertex : face.vertices) vertex.normal = normalAt(vertex.uv);
  return face;
}

PropForm Box(const JsonView& size, const PropShape& shape) {
  const Vec3 half = size.As<Vec3>() / 2.f;
  // A radius above the smallest half size would make the core negative: a box of 2 by 1 by 4
  // limits it to 0.5.
  const float round = std::min({shape["round"].Or(0.f), half.x, half.y, half.z});
  const int steps = round > 0 ? shape.Count("segments", 1) : 0;
  PropForm form;
  for (const Vec3 out : {kRight, -kRight, kUp, -kUp, kForward, -kForward}) {
    // The top and bottom faces need another "down", since kUp is parallel to them and the cross
    // product would be zero.
    const Vec3 down = out.y == 0 ? -kUp : -kForward;
    form.surface.Append(BoxFace({glm::cross(down, out), down, out}, half, round, steps));
  }
  return form;
}

/// Straight spans that meet in hard edges.
PropForm CreasedLathe(const std::vector<Vec2>& profile, int sides) {
  const int spans = static_cast<int>(profile.size()) - 1;
  PropForm form{.surface = {}, .cells = {sides, spans}};
  for (int i = 0; i < spans; ++i) {
    // Each span is turned on its own, so neighbouring spans share no vertices and the edge between
    // them stays hard.
    Surface span = Lathe({profile[i], profile[i + 1]}, sides);
    OrientByUv(span);
    // Each span's v runs from 0 to 1 and is squeezed into its share of the whole: of 3 spans, the
    // second covers 1/3 to 2/3.
    for (Vertex& vertex : span.vertices) vertex.uv.y = (i + vertex.uv.y) / spans;
    form.surface.Append(span);
  }
  return form;
}

PropForm Turned(const JsonView& points, const PropShape& shape) {
  const auto profile = ReadPoints<Vec2>(points);
  const int sides = shape.Count("sides", kRoundSides, kFewestSides);
  const int segments = shape.Count("segments", 0);
  // Without "segments" each straight piece of the profile keeps its hard edges; otherwise the
  // whole profile becomes one surface.
  if (segments == 0) return CreasedLathe(profile, sides);
  PropForm form{Lathe(profile, sides, segments), {sides, segments}};
  OrientByUv(form.surface);
  return form;
}

PropForm Cylinder(const JsonView& size, const PropShape& shape) {
  const float radius = size.At(0).As<float>(), height = size.At(1).As<float>();
  const float top = size.Size() > 2 ? size.At(2).As<float>() : radius;
  // The profile starts and ends on the axis, which closes both ends. A different top radius makes
  // a cone.
  return CreasedLathe({{0, 0}, {radius, 0}, {top, height}, {0, height}},
                      shape.Count("sides", kRoundSides, kFewestSides));
}

PropForm Ellipsoid(const JsonView& radii, const PropShape& shape) {
  const int sides = shape.Count("sides", kRoundSides, kFewestSides);
  const int segments = shape.Count("segments", sides / 2 + 1, 2);
  return {Blob(radii.As<Vec3>(), sides, segments), {sides, segments}};
}

PropForm Swept(const JsonView& points, const PropShape& shape) {
  const JsonView radius = shape["radius"];
  Tube tube{
      .path = ReadPoints<Vec3>(points),
      .radii = radius.IsArray() ? radius.As<std::vector<float>>() : std::vector{radius.As<float>()},
      .sides = shape.Count("sides", 6, kFewestSides),
      .flat = shape["flat"].Or(1.f)};
  // The longer of the two lists sets the detail: two points with one radius have no bends and get
  // 1 segment, four points have 2 bends and get 5.
  const int bends = static_cast<int>(std::max(tube.path.size(), tube.radii.size())) - 2;
  tube.segments = shape.Count("segments", 1 + 2 * bends);
  if (const JsonView thin = shape["thin"]) {
    // The axis is copied into the function because `thin` ends with this block, while the tube is
    // used after it.
    tube.outward = [axis = thin.As<Vec3>()](Vec3) { return axis; };
  }
  return {Sweep(tube), {tube.sides, tube.segments}};
}

PropForm Hoop(const JsonView& size, const PropShape& shape) {
  const Vec2 radii = size.As<Vec2>();
  // At "square" 0 the power is 1 and the hoop is an ellipse; at 1 the power is 0, which pushes
  // each sine and cosine out to -1 or 1 and gives a rectangle.
  const float power = 1 - Clamp01(shape["square"].Or(0.f));
  const auto squared = [&](float x) {
    // The sine of half a turn is not exactly 0 in floats, and a power of 0 would throw that tiny
    // rest out to a full 1.
    return std::abs(x) < 1e-4f ? 0 : std::copysign(std::pow(std::abs(x), power), x);
  };
  const auto pointAt = [&](float angle) {
    return Vec3(radii.x * squared(std::sin(angle)), 0, radii.y * squared(std::cos(angle)));
  };
  const int segments = shape.Count("segments", 16, kFewestSides);
  const int sides = shape.Count("sides", 5, kFewestSides);
  return {Loop(pointAt, shape["radius"].As<float>(), segments, sides), {segments, sides}};
}

PropForm Extruded(const JsonView& outline, const PropShape& shape) {
  // The cells stay at 1, so stripes and bands see a single strip here.
  return {Extrude(ReadOutline(outline, shape.Count("segments", 4)), shape["depth"].Or(0.f),
                  shape["round"].Or(0.f))};
}

PropForm Quad(const JsonView& size, const PropShape& shape) {
  const Vec2 extent = size.As<Vec2>();
  const IVec2 cells{shape.Count("sides", 1), shape.Count("segments", 1)};
  Surface quad = Grid(cells.x, cells.y, [&](float u, float v) {
    // v grows downwards: v = 0 is the upper edge.
    return Vertex{.position = Vec3(Vec2(u - 0.5f, 0.5f - v) * extent, 0), .uv = {u, v}};
  });
  quad.FaceTowards(-kForward);
  return {quad, cells};
}

PropForm Floor(const JsonView& size, const PropShape& shape) {
  PropForm form = Quad(size, shape);
  form.surface.Transform(glm::mat4_cast(AngleAxis(90, kRight)));
  return form;
}

}  // namespace

std::optional<PropForm> BuildForm(const PropShape& shape) {
  using Builder = PropForm (*)(const JsonView&, const PropShape&);
  static constexpr std::pair<std::string_view, Builder> kBuilders[] = {
      {"box", Box},          {"lathe", Turned}, {"cylinder", Cylinder},
      {"blob", Ellipsoid},   {"sweep", Swept},  {"hoop", Hoop},
      {"extrude", Extruded}, {"quad", Quad},    {"floor", Floor}};
  std::optional<PropForm> form;
  for (const auto& [key, build] : kBuilders) {
    const JsonView value = shape[key];
    // The loop goes on after the first match so that a second form key is reported instead of
    // being ignored.
    if (value && form) value.Fail("a shape has only one form");
    if (value) form = build(value, shape);
  }
  return form;
}

}  // namespace modara::bake
