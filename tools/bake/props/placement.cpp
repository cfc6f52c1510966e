/*
 * Finds where the copies of a shape stand and bends finished meshes. Placements starts with one
 * identity matrix and multiplies the set by each pattern in turn, so a later pattern repeats
 * everything that the earlier ones made. Random-looking variation comes from the seed alone, so
 * the same shape and seed ask for the same numbers.
 */
#include "bake/props/placement.h"

#include <cmath>

#include "bake/modelling/curves.h"

namespace modara::bake {
namespace {

using Matrices = std::vector<Mat4>;

Mat4 Place(Vec3 position, Vec3 degrees = Vec3(0), Vec3 scale = Vec3(1)) {
  return Compose(position, FromEuler(degrees), scale);
}

int CountOf(const JsonView& pattern) {
  const int count = pattern["count"].As<int>();
  if (count < 1) pattern["count"].Fail("must be at least 1");
  return count;
}

Matrices Repeat(const JsonView& pattern) {
  pattern.AllowOnly({"count", "move", "turn", "scale"});
  Matrices copies;
  for (int i = 0; i < CountOf(pattern); ++i) {
    const auto steps = static_cast<float>(i);
    // Copy 0 stays unchanged, and moves add up while scales multiply: a move of 2 and a scale of
    // 0.5 put three copies at 0, 2 and 4 with sizes 1, 0.5 and 0.25. The turn does not bend the
    // line of the moves.
    copies.push_back(Place(pattern["move"].Or(Vec3(0)) * steps, pattern["turn"].Or(Vec3(0)) * steps,
                           glm::pow(pattern["scale"].Or(Vec3(1)), Vec3(steps))));
  }
  return copies;
}

Matrices Ring(const JsonView& pattern) {
  pattern.AllowOnly({"count", "radius", "arc"});
  const int count = CountOf(pattern);
  // The arc includes both ends, so a full ring stops one step early: 4 copies stand at 0, 90, 180
  // and 270 degrees, and none falls on the first.
  const Vec2 arc = pattern["arc"].Or(Vec2(0, 360.f * (count - 1) / count));
  Matrices copies;
  for (int i = 0; i < count; ++i) {
    const float yaw = Lerp(arc.x, arc.y, InverseLerp(0, count - 1, i));
    // Turning before moving out makes each copy face away from the centre.
    copies.push_back(Place(Vec3(0), kUp * yaw) * Place(kForward * pattern["radius"].Or(0.f)));
  }
  return copies;
}

Matrices Along(const JsonView& pattern) {
  pattern.AllowOnly({"count", "path"});
  const auto path = pattern["path"].As<std::vector<Vec3>>();
  if (path.empty()) pattern["path"].Fail("needs a point");
  const int count = CountOf(pattern);
  Matrices copies;
  for (int i = 0; i < count; ++i)
    copies.push_back(Place(Spline(path, InverseLerp(0, count - 1, i))));
  return copies;
}

Matrices Places(const JsonView& list) {
  Matrices copies;
  for (const JsonView& place : list.Elements()) {
    auto numbers = place.As<std::vector<float>>();
    if (numbers.size() < 3 || numbers.size() > 5) place.Fail("must be [x, y, z, yaw, scale]");
    const float scale = numbers.size() == 5 ? numbers[4] : 1;
    // Cuts off the scale, which was read above, or fills in a missing yaw with 0.
    numbers.resize(4);
    copies.push_back(Place({numbers[0], numbers[1], numbers[2]}, kUp * numbers[3], Vec3(scale)));
  }
  return copies;
}

/// Makes of `copies` one set for each place of `pattern`.
void Multiply(Matrices& copies, const Matrices& pattern) {
  Matrices all;
  for (const Mat4& place : pattern) {
    // The place stands on the left, so it moves the earlier copies as a group. Sets of 3 and 4
    // become 12.
    for (const Mat4& copy : copies) all.push_back(place * copy);
  }
  copies = std::move(all);
}

void Mirror(Matrices& copies, const JsonView& axes) {
  // Each axis doubles the copies, so "xz" gives four.
  for (const char axis : axes.Or("")) {
    if (axis < 'x' || axis > 'z') axes.Fail("must name axes: \"x\", \"xz\"");
    Vec3 scale(1);
    scale[axis - 'x'] = -1;
    Multiply(copies, {Mat4(1), Place(Vec3(0), Vec3(0), scale)});
  }
}

Mat4 OwnPlace(const PropShape& shape, int seed) {
  const JsonView jitter = shape["jitter"];
  if (jitter) jitter.AllowOnly({"at", "turn", "scale"});
  // Each copy uses seven numbers, six for shift and twist and one for the scale, so neighbouring
  // seeds share none.
  int draw = seed * 7;
  const auto next = [&] { return 2 * Scatter(draw++) - 1; };
  const Vec3 shift{next(), next(), next()}, twist{next(), next(), next()};
  return Place(shape["at"].Or(Vec3(0)) + jitter["at"].Or(Vec3(0)) * shift,
               shape["turn"].Or(Vec3(0)) + jitter["turn"].Or(Vec3(0)) * twist,
               shape["scale"].Or(Vec3(1)) * (1.f + jitter["scale"].Or(Vec3(0)) * next()));
}

template <class Change>
void ForEachVertex(ModelMesh& mesh, const Change& change) {
  for (ModelMesh::Primitive& primitive : mesh.primitives) {
    for (Vertex& vertex : primitive.surface.vertices) change(vertex);
  }
}

}  // namespace

std::vector<Mat4> Placements(const PropShape& shape, int seed) {
  Matrices copies{Mat4(1)};
  if (const JsonView ring = shape["ring"]) Multiply(copies, Ring(ring));
  if (const JsonView along = shape["along"]) Multiply(copies, Along(along));
  if (const JsonView repeat = shape["repeat"]) {
    for (const JsonView& pattern : repeat.IsArray() ? repeat.Elements() : std::vector{repeat}) {
      Multiply(copies, Repeat(pattern));
    }
  }
  if (const JsonView places = shape["places"]) Multiply(copies, Places(places));
  Mirror(copies, shape["mirror"]);
  // Multiplied from the right, so a shape's own place applies inside the patterns: "at" shifts a
  // copy in a ring along that copy's turned axes.
  for (Mat4& copy : copies) copy *= OwnPlace(shape, seed++);
  return copies;
}

void Deform(ModelMesh& mesh, const PropShape& shape, int seed) {
  if (const JsonView taper = shape["taper"]) {
    // Measured before any vertex moves, so that all heights refer to the same bounds.
    const Bounds extent = mesh.Extent();
    const Vec2 top = taper.As<Vec2>();
    ForEachVertex(mesh, [&](Vertex& vertex) {
      const float height = InverseLerp(extent.min.y, extent.max.y, vertex.position.y);
      // The bottom keeps its size; the top is scaled by the two numbers in x and z.
      vertex.position *= Lerp(Vec3(1), Vec3(top.x, 1, top.y), height);
    });
  }
  if (const float wobble = shape["wobble"].Or(0.f); wobble != 0) {
    const float phase = kTau * Scatter(seed);
    ForEachVertex(mesh, [&](Vertex& vertex) {
      const float angle = std::atan2(vertex.position.x, vertex.position.z);
      const float swell = 1 + wobble * (std::sin(3 * angle + phase) + std::sin(5 * angle) / 2);
      // x and z grow by the same factor, so each vertex keeps its angle around the y axis. A
      // wobble of 0.1 stays between 0.85 and 1.15.
      vertex.position *= Vec3(swell, 1, swell);
    });
  }
  if (const float radius = shape["bend"].Or(0.f); radius != 0) {
    ForEachVertex(mesh, [&](Vertex& vertex) {
      const Vec3 straight = vertex.position;
      // z becomes the length along an arc around x = radius. With a radius of 2, a vertex at z =
      // 3.14 turns by about 90 degrees and lands near (2, 0, 2), while those at z = 0 stay in
      // place.
      const Quat turn = AngleAxis(Degrees(straight.z / radius), kUp);
      vertex.position = kRight * radius + turn * Vec3(straight.x - radius, straight.y, 0);
      vertex.normal = turn * vertex.normal;
    });
  }
}

}  // namespace modara::bake
