#include "engine/render/mesh_simplifier.h"

#include <meshoptimizer.h>

#include <algorithm>
#include <limits>

#include "engine/render/mesh.h"

namespace modara {
namespace {

constexpr size_t kPositionBytes = sizeof(float) * 3;
/// Two triangles on one edge whose facings are further apart than this, as the cosine of the
/// angle between one and the other's opposite, are a fold.
constexpr float kFoldCosine = 0.9f;
/// Points are welded on a grid of this many steps across the part.
constexpr float kWeldSteps = 1 << 20;
/// The least size that the grid of welded points is measured against.
constexpr float kLeastSize = 1e-6f;
/// What the library is asked for, as a share of the error that a copy may have. Asked for the
/// whole, it let thin spokes and small patches of colour go that still showed a pixel wide, which
/// half of it keeps.
constexpr double kLibraryError = 0.5;
constexpr uint32_t kNone = std::numeric_limits<uint32_t>::max();

Vec3 UnitOf(Vec3 v) {
  const float length = glm::length(v);
  return length > 0 ? v / length : Vec3(0);
}

}  // namespace

MeshSimplifier::MeshSimplifier(const MeshData& data, const MeshPart& part) {
  Weld(data, part);
  SplitFolds();
  scale = meshopt_simplifyScale(positions.data(), positions.size() / 3, kPositionBytes);
}

void MeshSimplifier::Weld(const MeshData& data, const MeshPart& part) {
  std::vector<float> packed(part.vertexCount * 3);
  Vec3 least(std::numeric_limits<float>::max()), most(std::numeric_limits<float>::lowest());
  for (size_t i = 0; i < part.vertexCount; ++i) {
    const Vec3 p = data.vertices[part.firstVertex + i].position;
    std::copy_n(&p.x, 3, &packed[i * 3]);
    least = glm::min(least, p);
    most = glm::max(most, p);
  }
  // Vertices are welded where they fall on one step of a fine grid, since positions that a seam
  // splits may differ in their last bits, as the ends of a ring turned by 360 degrees do.
  const Vec3 size = most - least;
  const float step = std::max({size.x, size.y, size.z, kLeastSize}) / kWeldSteps;
  std::vector<std::array<int32_t, 3>> cells(part.vertexCount);
  for (size_t i = 0; i < part.vertexCount; ++i) {
    const Vec3 cell = glm::round((data.vertices[part.firstVertex + i].position - least) / step);
    cells[i] = {static_cast<int32_t>(cell.x), static_cast<int32_t>(cell.y),
                static_cast<int32_t>(cell.z)};
  }
  std::vector<uint32_t> pointOf(part.vertexCount);
  const size_t count = meshopt_generateVertexRemap(
      pointOf.data(), nullptr, part.vertexCount, cells.data(), part.vertexCount, sizeof(cells[0]));
  positions.resize(count * 3);
  meshopt_remapVertexBuffer(positions.data(), packed.data(), part.vertexCount, kPositionBytes,
                            pointOf.data());

  // Triangles that welding leaves with no width go. Each is turned to start at its least point,
  // so that one drawn twice over is found among those that start at the same point.
  points.reserve(part.indexCount);
  vertices.reserve(part.indexCount);
  for (size_t at = part.firstIndex; at < part.firstIndex + part.indexCount; at += 3) {
    std::array<uint32_t, 3> corners{};
    std::array<uint32_t, 3> key{};
    for (size_t corner = 0; corner < 3; ++corner) {
      corners[corner] = data.indices[at + corner];
      key[corner] = pointOf[corners[corner] - part.firstVertex];
    }
    if (key[0] == key[1] || key[1] == key[2] || key[0] == key[2]) continue;
    const auto turn = std::min_element(key.begin(), key.end()) - key.begin();
    std::rotate(key.begin(), key.begin() + turn, key.end());
    std::rotate(corners.begin(), corners.begin() + turn, corners.end());
    points.insert(points.end(), key.begin(), key.end());
    vertices.insert(vertices.end(), corners.begin(), corners.end());
  }
  ListAround();
  std::vector<bool> twice(points.size() / 3);
  for (size_t t = 0; t < twice.size(); ++t) {
    const auto same = [&](uint32_t other) {
      return other < t && points[other * 3] == points[t * 3] &&
             points[other * 3 + 1] == points[t * 3 + 1] &&
             points[other * 3 + 2] == points[t * 3 + 2];
    };
    twice[t] = std::any_of(around.begin() + firstAround[points[t * 3]],
                           around.begin() + firstAround[points[t * 3] + 1], same);
  }
  size_t left = 0;
  for (size_t t = 0; t < twice.size(); ++t) {
    if (twice[t]) continue;
    std::copy_n(points.begin() + t * 3, 3, points.begin() + left * 3);
    std::copy_n(vertices.begin() + t * 3, 3, vertices.begin() + left * 3);
    ++left;
  }
  points.resize(left * 3);
  vertices.resize(left * 3);
}

// The library keeps an open edge, and a seam: two edges with the same ends, each open on one side.
// Thin cloth has neither where its two sides meet, since they share the points of its rim, so
// there the points are split in two, one for each side, which makes the rim a seam.
void MeshSimplifier::SplitFolds() {
  const size_t triangles = points.size() / 3;
  facings.resize(triangles);
  for (size_t t = 0; t < triangles; ++t) {
    const Vec3 a = PositionOf(points[t * 3]);
    facings[t] =
        UnitOf(glm::cross(PositionOf(points[t * 3 + 1]) - a, PositionOf(points[t * 3 + 2]) - a));
  }
  openings.resize(points.size());
  for (size_t at = 0; at < points.size(); ++at) {
    const size_t first = at / 3 * 3;
    const Vec3 p = PositionOf(points[at]);
    openings[at] = UnitOf(UnitOf(PositionOf(points[first + (at + 1) % 3]) - p) +
                          UnitOf(PositionOf(points[first + (at + 2) % 3]) - p));
  }
  ListAround();

  // Each point on a fold tells its sides apart by the facing of one of the fold's triangles.
  const size_t welded = positions.size() / 3;
  std::vector<Vec3> sideOf(welded, Vec3(0));
  bool folded = false;
  for (uint32_t t = 0; t < triangles; ++t) {
    for (size_t corner = 0; corner < 3; ++corner) {
      const uint32_t a = points[t * 3 + corner], b = points[t * 3 + (corner + 1) % 3];
      uint32_t other = kNone;
      size_t sharing = 0;
      for (uint32_t i = firstAround[a]; i < firstAround[a + 1]; ++i) {
        const uint32_t u = around[i];
        const auto corners = points.begin() + u * 3;
        if (u == t || std::find(corners, corners + 3, b) == corners + 3) continue;
        other = u;
        ++sharing;
      }
      if (sharing != 1 || other < t || glm::dot(facings[t], facings[other]) >= -kFoldCosine) {
        continue;
      }
      folded = true;
      for (const uint32_t point : {a, b}) {
        if (sideOf[point] == Vec3(0)) sideOf[point] = facings[t];
      }
    }
  }
  if (!folded) return;
  std::vector<uint32_t> otherSide(welded, kNone);
  for (size_t at = 0; at < points.size(); ++at) {
    const uint32_t point = points[at];
    if (glm::dot(sideOf[point], facings[at / 3]) >= 0) continue;
    if (otherSide[point] == kNone) {
      otherSide[point] = static_cast<uint32_t>(positions.size() / 3);
      const Vec3 p = PositionOf(point);
      positions.insert(positions.end(), {p.x, p.y, p.z});
    }
    points[at] = otherSide[point];
  }
  ListAround();
}

void MeshSimplifier::ListAround() {
  firstAround.assign(positions.size() / 3 + 1, 0);
  for (const uint32_t point : points) ++firstAround[point + 1];
  for (size_t i = 1; i < firstAround.size(); ++i) firstAround[i] += firstAround[i - 1];
  around.resize(points.size());
  std::vector<uint32_t> filled(firstAround.begin(), firstAround.end() - 1);
  for (size_t at = 0; at < points.size(); ++at) {
    around[filled[points[at]]++] = static_cast<uint32_t>(at / 3);
  }
}

// Each copy goes on from the last, which takes a fraction of the time that the whole part would,
// and strays from it by no more than what is left of the error, so that it strays from the part
// by no more than the error itself.
std::vector<std::array<uint32_t, 3>> MeshSimplifier::SimplifyTo(double error) {
  std::vector<std::array<uint32_t, 3>> left;
  if (points.empty()) return left;
  if (kept.empty()) kept = points;
  if (scale > 0 && error > strayed) {
    std::vector<uint32_t> fewer(kept.size());
    float strays = 0;
    fewer.resize(meshopt_simplify(fewer.data(), kept.data(), kept.size(), positions.data(),
                                  positions.size() / 3, kPositionBytes, 0,
                                  static_cast<float>((error - strayed) * kLibraryError / scale), 0,
                                  &strays));
    kept = std::move(fewer);
    strayed += strays * scale / kLibraryError;
  }
  left.reserve(kept.size() / 3);
  for (size_t at = 0; at < kept.size(); at += 3) {
    if (const uint32_t same = Unchanged(&kept[at]); same != kNone) {
      left.push_back({vertices[same * 3], vertices[same * 3 + 1], vertices[same * 3 + 2]});
      continue;
    }
    const std::array<Vec3, 3> corners = {PositionOf(kept[at]), PositionOf(kept[at + 1]),
                                         PositionOf(kept[at + 2])};
    const Vec3 facing = UnitOf(glm::cross(corners[1] - corners[0], corners[2] - corners[0]));
    std::array<uint32_t, 3>& triangle = left.emplace_back();
    for (size_t corner = 0; corner < 3; ++corner) {
      triangle[corner] = VertexAt(kept[at + corner], corners, corner, facing);
    }
  }
  return left;
}

// A triangle that the library left as it was keeps its vertices as they were, turned to start
// at its first point.
uint32_t MeshSimplifier::Unchanged(const uint32_t* triangle) const {
  for (uint32_t i = firstAround[triangle[0]]; i < firstAround[triangle[0] + 1]; ++i) {
    const uint32_t t = around[i];
    const auto corners = points.begin() + t * 3;
    if (corners[0] == triangle[0] && corners[1] == triangle[1] && corners[2] == triangle[2]) {
      return t;
    }
  }
  return kNone;
}

// Of the part's triangles at the point, the one most like the new triangle there lends its vertex.
// Most like it is one whose corner holds the way in which the new one opens from the point, since
// the triangles around a point share its directions out between them, each of its vertices taking
// those on its side of a seam; then one that faces the same way, which tells the two sides of thin
// cloth apart, and last one that opens the same way.
uint32_t MeshSimplifier::VertexAt(uint32_t point, const std::array<Vec3, 3>& corners, size_t corner,
                                  Vec3 facing) const {
  const Vec3 at = corners[corner];
  const Vec3 opening =
      UnitOf(UnitOf(corners[(corner + 1) % 3] - at) + UnitOf(corners[(corner + 2) % 3] - at));
  uint32_t best = kNone;
  float bestLikeness = -std::numeric_limits<float>::infinity();
  for (uint32_t i = firstAround[point]; i < firstAround[point + 1]; ++i) {
    const uint32_t t = around[i];
    const size_t first = t * 3;
    const size_t k = points[first] == point ? 0 : points[first + 1] == point ? 1 : 2;
    const Vec3 next = PositionOf(points[first + (k + 1) % 3]) - at;
    const Vec3 previous = PositionOf(points[first + (k + 2) % 3]) - at;
    const bool holds = glm::dot(glm::cross(next, opening), facings[t]) > 0 &&
                       glm::dot(glm::cross(opening, previous), facings[t]) > 0;
    const float likeness = (holds ? 4.0f : 0.0f) + 2 * glm::dot(facing, facings[t]) +
                           glm::dot(opening, openings[first + k]);
    if (best == kNone || likeness > bestLikeness) {
      best = vertices[first + k];
      bestLikeness = likeness;
    }
  }
  return best;
}

Vec3 MeshSimplifier::PositionOf(uint32_t point) const {
  return {positions[point * 3], positions[point * 3 + 1], positions[point * 3 + 2]};
}

}  // namespace modara
