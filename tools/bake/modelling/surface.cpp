/*
 * Measures, joins, moves and turns triangle surfaces, and computes their normals. Indices come in
 * threes, and the order of the three says which way a triangle faces; normals are stored apart
 * from that, so an operation that turns one has to keep the other in step. `SmoothNormals` and
 * `Facet` derive normals from the winding, which must be consistent by then.
 */
#include "bake/modelling/surface.h"

#include <map>

namespace modara::bake {
namespace {

/// Points that are nearer than this count as one.
constexpr float kWeldDistance = 5e-5f;

// Points match when they round to the same cell: x = 0.0001 and x = 0.00011 become 2.137 and
// 2.337, both cell 2.
std::array<long, 3> WeldKey(Vec3 point) {
  // The odd shift keeps round numbers away from the borders between cells.
  const Vec3 cell = point / kWeldDistance + 0.137f;
  return {std::lround(cell.x), std::lround(cell.y), std::lround(cell.z)};
}

/// The normal of the triangle that starts at index `first`, as long as twice its area.
Vec3 AreaVector(const Surface& surface, size_t first) {
  const auto corner = [&](size_t i) { return surface.vertices[surface.indices[i]].position; };
  return glm::cross(corner(first + 1) - corner(first), corner(first + 2) - corner(first));
}

/// Unlike `Normalized` it copes with the tiniest of triangles.
Vec3 Direction(Vec3 v) { return glm::length(v) > 0 ? glm::normalize(v) : kUp; }

void ReverseWinding(Surface& surface) {
  for (size_t i = 0; i < surface.indices.size(); i += 3) {
    std::swap(surface.indices[i], surface.indices[i + 1]);
  }
}

}  // namespace

Bounds Surface::Extent() const {
  Bounds bounds;
  for (const Vertex& vertex : vertices) bounds.Add(vertex.position);
  return bounds;
}

void Surface::Append(const Surface& other) {
  // Taken before the insert: behind 10 vertices, the other surface's index 2 becomes 12.
  const auto first = static_cast<uint32_t>(vertices.size());
  vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
  for (const uint32_t index : other.indices) indices.push_back(first + index);
}

void Surface::Transform(const Mat4& matrix) {
  // The inverse transpose keeps normals at right angles under uneven scales: with x doubled, (1,
  // 1, 0) turns towards (0.5, 1, 0). The matrix must have an inverse, so no scale may be 0.
  const Mat3 normalMatrix = glm::transpose(glm::inverse(Mat3(matrix)));
  for (Vertex& vertex : vertices) {
    vertex.position = matrix * Vec4(vertex.position, 1);
    vertex.normal = Direction(normalMatrix * vertex.normal);
  }
  // A mirroring matrix turns the winding round but has already carried the normals along
  // correctly, so `Flip` would be wrong here.
  if (glm::determinant(Mat3(matrix)) < 0) ReverseWinding(*this);
}

void Surface::Flip() {
  ReverseWinding(*this);
  for (Vertex& vertex : vertices) vertex.normal = -vertex.normal;
}

// Large triangles count for more in the sum. Over a closed shape it comes to about 0, so this
// suits flat or open ones.
void Surface::FaceTowards(Vec3 direction) {
  Vec3 sum(0);
  for (size_t i = 0; i < indices.size(); i += 3) sum += AreaVector(*this, i);
  if (glm::dot(sum, direction) < 0) Flip();
}

void Surface::SmoothNormals() {
  std::map<std::array<long, 3>, Vec3> sums;
  for (size_t i = 0; i < indices.size(); i += 3) {
    const Vec3 normal = Direction(AreaVector(*this, i));
    const auto corner = [&](size_t n) { return vertices[indices[i + n % 3]].position; };
    for (size_t n = 0; n < 3; ++n) {
      // Weighting by the corner's angle makes the result independent of how a face is cut: a
      // square's corner counts 90 degrees, whole or as two halves of 45.
      const float angle =
          AngleBetween(Direction(corner(n + 1) - corner(n)), Direction(corner(n + 2) - corner(n)));
      // Keyed by place and not by index, so vertices that differ only in uv get the same normal.
      sums.try_emplace(WeldKey(corner(n)), 0.f).first->second += normal * angle;
    }
  }
  for (Vertex& vertex : vertices) {
    const auto sum = sums.find(WeldKey(vertex.position));
    // A vertex at a place that no triangle touches keeps its normal.
    if (sum != sums.end()) vertex.normal = Direction(sum->second);
  }
}

// Gives each corner a vertex of its own, so that triangles share no normals; vertices without a
// triangle disappear. The result is built aside because `AreaVector` still reads the old lists. A
// later `SmoothNormals` would smooth the facets away again.
void Surface::Facet() {
  Surface faceted;
  for (size_t i = 0; i < indices.size(); ++i) {
    faceted.vertices.push_back(vertices[indices[i]]);
    // i - i % 3 is the first index of the same triangle: 7 gives 6.
    faceted.vertices.back().normal = Direction(AreaVector(*this, i - i % 3));
    faceted.indices.push_back(static_cast<uint32_t>(i));
  }
  *this = std::move(faceted);
}

}  // namespace modara::bake
