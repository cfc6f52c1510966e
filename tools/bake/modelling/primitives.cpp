/*
 * Builds tubes, lathed shapes, ellipsoids and loops by bending one rectangular grid. Each shape
 * supplies a function from (u, v) to a vertex, and `Grid` samples it, joins the samples into
 * triangles, smooths the normals and turns the result outwards. The shapes therefore need not care
 * about winding or normals. Edges that meet, such as u = 0 and u = 1, keep separate vertices for
 * their uv and look joined because `SmoothNormals` goes by position.
 */
#include "bake/modelling/primitives.h"

#include <cmath>

#include "engine/base/error.h"

namespace modara::bake {
namespace {

/// Shorter edges are taken for collapsed ones.
constexpr float kShortestEdge = 1e-5f;

// A triangle without area has no direction, and `SmoothNormals` would count it as facing `kUp`.
// Its vertices stay in the list, unused by it. At a pole, where a whole row falls on one point,
// this drops one of the two triangles in each cell.
void AddTriangle(Surface& surface, const std::array<uint32_t, 3>& corners) {
  for (size_t i = 0; i < 3; ++i) {
    const Vec3 from = surface.vertices[corners[i]].position;
    const Vec3 to = surface.vertices[corners[(i + 1) % 3]].position;
    if (glm::distance(from, to) < kShortestEdge) return;
  }
  surface.indices.insert(surface.indices.end(), corners.begin(), corners.end());
}

// Adds up six times the signed volume between each triangle and the centre, which is negative when
// the triangles mostly face inwards. For a flat surface it is about 0 and decides nothing.
bool IsInsideOut(const Surface& surface) {
  Vec3 centre(0);
  for (const Vertex& vertex : surface.vertices) centre += vertex.position;
  centre /= static_cast<float>(surface.vertices.size());
  const auto corner = [&](size_t i) {
    return surface.vertices[surface.indices[i]].position - centre;
  };
  float volume = 0;
  for (size_t i = 0; i < surface.indices.size(); i += 3) {
    volume += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2)));
  }
  return volume < 0;
}

/// The unit vector at right angles to `axis` that is nearest to `wanted`.
Vec3 Across(Vec3 axis, Vec3 wanted) {
  const Vec3 across = Normalized(wanted - axis * glm::dot(wanted, axis));
  // `wanted` lay along the axis and left nothing over, so another vector at right angles is taken.
  return across != Vec3(0) ? across : LookRotation(axis) * kRight;
}

}  // namespace

Surface Grid(int columns, int rows, const std::function<Vertex(float u, float v)>& vertexAt) {
  if (columns < 1 || rows < 1) throw Error("a surface cannot have {} by {} cells", columns, rows);
  Surface surface;
  // Samples row by row with v rising, an order that `Sweep` relies on. There is one vertex more
  // than cells each way.
  for (int row = 0; row <= rows; ++row) {
    for (int column = 0; column <= columns; ++column) {
      surface.vertices.push_back(
          vertexAt(static_cast<float>(column) / columns, static_cast<float>(row) / rows));
    }
  }
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      // With 4 columns a row has 5 vertices, so the cell at row 1, column 2 has low = 7 and high =
      // 12, and its corners are 7, 8, 12 and 13.
      const uint32_t low = row * (columns + 1) + column;
      const uint32_t high = low + columns + 1;
      // The diagonals mirror at the middle column, so that a symmetric shape looks symmetric.
      const bool rising = column < columns / 2;
      AddTriangle(surface, {low, low + 1, rising ? high + 1 : high});
      AddTriangle(surface, {rising ? low : low + 1, high + 1, high});
    }
  }
  surface.SmoothNormals();
  if (IsInsideOut(surface)) surface.Flip();
  return surface;
}

Surface Sweep(const Tube& tube) {
  if (tube.path.size() < 2 || tube.radii.empty())
    throw Error("a tube needs two points and a radius");
  constexpr float kStep = 0.01f;
  // Carried from sample to sample: each ring starts from the axis of the one before and only
  // straightens it against the new direction, which keeps the tube from twisting.
  Vec3 thin = kRight;
  return Grid(tube.sides, tube.segments, [&](float u, float v) {
    const Vec3 centre = Spline(tube.path, v);
    // `Spline` clamps its parameter, so at the ends this becomes a one-sided difference.
    const Vec3 along = Normalized(Spline(tube.path, v + kStep) - Spline(tube.path, v - kStep));
    thin = Across(along, tube.outward ? tube.outward(centre) : thin);
    const Vec3 spoke =
        thin * tube.flat * std::cos(u * kTau) + glm::cross(along, thin) * std::sin(u * kTau);
    // A spline can dip below 0 between its points, and a negative radius would turn the tube
    // inside out there.
    return Vertex{.position = centre + spoke * std::max(Spline(tube.radii, v), 0.f), .uv = {u, v}};
  });
}

Surface Lathe(const std::vector<Vec2>& profile, int sides, int segments) {
  if (profile.size() < 2) throw Error("a profile needs two points or more");
  // Without `segments`, 5 points give 4 rows, and v = 0, 0.25, 0.5, 0.75 and 1 land on the points
  // themselves.
  const int rows = segments > 0 ? segments : static_cast<int>(profile.size()) - 1;
  return Grid(sides, rows, [&](float u, float v) {
    const Vec2 at = Spline(profile, v);
    return Vertex{.position = {at.x * std::sin(u * kTau), at.y, at.x * std::cos(u * kTau)},
                  .uv = {u, v}};
  });
}

Surface Blob(Vec3 radii, int sides, int segments) {
  return Grid(sides, segments, [&](float u, float v) {
    // The girth is 0 at v = 0 and v = 1, the poles, and 1 halfway up.
    const float girth = std::sin(v * kPi);
    const Vec3 unit(girth * std::sin(u * kTau), -std::cos(v * kPi), girth * std::cos(u * kTau));
    return Vertex{.position = unit * radii, .uv = {u, v}};
  });
}

Surface Loop(const std::function<Vec3(float angle)>& pointAt, float radius, int segments,
             int sides) {
  constexpr float kStep = 0.02f;
  // The cross product of two diameters gives the axis the loop runs around. The points at opposite
  // angles must therefore differ, and the two diameters must not be parallel.
  const Vec3 axis =
      glm::cross(pointAt(0) - pointAt(kPi), pointAt(kPi / 2) - pointAt(kPi + kPi / 2));
  return Grid(segments, sides, [&](float u, float v) {
    // The last ring uses angle 0 itself, so that it falls exactly on the first.
    const float angle = u < 1 ? u * kTau : 0;
    // At angle 0 this asks for a point at -0.02, so `pointAt` must accept angles slightly below 0.
    const Vec3 along = Normalized(pointAt(angle + kStep) - pointAt(angle - kStep));
    const Vec3 out = glm::normalize(glm::cross(along, axis));
    // Half a step round, so that a side faces out and not an edge.
    const float round = (v + 0.5f / sides) * kTau;
    const Vec3 spoke = out * std::cos(round) + glm::cross(out, along) * std::sin(round);
    return Vertex{.position = pointAt(angle) + spoke * radius, .uv = {u, v}};
  });
}

}  // namespace modara::bake
