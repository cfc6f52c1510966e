#include "engine/render/mesh_simplifier.h"

#include <algorithm>
#include <set>
#include <unordered_map>

#include "engine/render/mesh.h"

namespace modara {
namespace {

/// A collapse may turn a triangle by no more than this, as the cosine between its normals.
constexpr double kLeastTurn = 0.2;
/// Two triangles on one edge whose normals are further apart than this, as the cosine of the
/// angle between one and the other's opposite, are a fold.
constexpr double kFoldCosine = 0.9;

uint64_t EdgeKey(uint32_t a, uint32_t b) {
  return (uint64_t{std::min(a, b)} << 32) | std::max(a, b);
}

struct PositionHash {
  size_t operator()(Vec3 p) const {
    const std::hash<float> hash;
    return hash(p.x) * 73856093u ^ hash(p.y) * 19349663u ^ hash(p.z) * 83492791u;
  }
};

}  // namespace

void MeshSimplifier::Quadric::AddPlane(DVec3 normal, double offset) {
  const std::array<double, 4> p = {normal.x, normal.y, normal.z, offset};
  for (size_t i = 0, at = 0; i < 4; ++i) {
    for (size_t j = i; j < 4; ++j) q[at++] += p[i] * p[j];
  }
}

void MeshSimplifier::Quadric::Add(const Quadric& other) {
  for (size_t i = 0; i < q.size(); ++i) q[i] += other.q[i];
}

double MeshSimplifier::Quadric::At(DVec3 v) const {
  const std::array<double, 4> p = {v.x, v.y, v.z, 1};
  double sum = 0;
  for (size_t i = 0, at = 0; i < 4; ++i) {
    for (size_t j = i; j < 4; ++j) sum += (i == j ? 1 : 2) * q[at++] * p[i] * p[j];
  }
  return sum;
}

MeshSimplifier::MeshSimplifier(const MeshData& data, const MeshPart& part,
                               std::pmr::memory_resource* memory)
    : data(data), verticesAt(memory), trianglesAt(memory) {
  Weld(part);
  trianglesAt.resize(points.size());
  quadrics.resize(points.size());
  stamps.resize(points.size());
  removed.resize(points.size());
  // A triangle drawn twice over is kept once.
  std::pmr::set<std::array<uint32_t, 3>> seen(trianglesAt.get_allocator());
  for (size_t at = part.firstIndex; at < part.firstIndex + part.indexCount; at += 3) {
    Triangle triangle;
    for (size_t corner = 0; corner < 3; ++corner) {
      triangle.vertex[corner] = data.indices[at + corner];
      triangle.point[corner] = pointOfVertex[triangle.vertex[corner] - part.firstVertex];
    }
    const auto& [a, b, c] = triangle.point;
    if (a == b || b == c || a == c) continue;
    std::array<uint32_t, 3> turned = triangle.point;
    std::rotate(turned.begin(), std::min_element(turned.begin(), turned.end()), turned.end());
    if (!seen.insert(turned).second) continue;
    for (uint32_t point : triangle.point) trianglesAt[point].push_back(triangles.size());
    triangles.push_back(triangle);
  }
  AddPlanes();
  for (uint32_t point = 0; point < points.size(); ++point) QueueCollapses(point);
}

// Vertices split along a seam of colour or normal share a point, so that the seam doesn't tear.
void MeshSimplifier::Weld(const MeshPart& part) {
  std::pmr::unordered_map<Vec3, uint32_t, PositionHash> pointAt(verticesAt.get_allocator());
  pointOfVertex.resize(part.vertexCount);
  for (size_t i = 0; i < part.vertexCount; ++i) {
    const uint32_t vertex = part.firstVertex + i;
    const auto [found, added] =
        pointAt.try_emplace(data.vertices[vertex].position, static_cast<uint32_t>(points.size()));
    if (added) {
      points.emplace_back(data.vertices[vertex].position);
      verticesAt.emplace_back();
    }
    pointOfVertex[i] = found->second;
    verticesAt[found->second].push_back(vertex);
  }
}

std::vector<std::array<uint32_t, 3>> MeshSimplifier::SimplifyTo(double error) {
  while (!queue.empty() && queue.top().cost <= error * error) {
    const Collapse next = queue.top();
    queue.pop();
    if (removed[next.from] || removed[next.to] || stamps[next.from] != next.fromStamp ||
        stamps[next.to] != next.toStamp || !CanCollapse(next.from, next.to)) {
      continue;
    }
    Apply(next.from, next.to);
  }
  std::vector<std::array<uint32_t, 3>> left;
  for (const Triangle& triangle : triangles) {
    if (triangle.live) left.push_back(triangle.vertex);
  }
  return left;
}

MeshSimplifier::DVec3 MeshSimplifier::NormalOf(const Triangle& triangle, uint32_t moved,
                                               DVec3 to) const {
  std::array<DVec3, 3> p;
  for (size_t i = 0; i < 3; ++i) {
    p[i] = triangle.point[i] == moved ? to : points[triangle.point[i]];
  }
  return glm::cross(p[1] - p[0], p[2] - p[0]);
}

void MeshSimplifier::AddPlanes() {
  // The triangles on each edge, up to two; a third makes it an edge that is left alone.
  std::pmr::unordered_map<uint64_t, std::array<uint32_t, 3>> sides(trianglesAt.get_allocator());
  for (uint32_t t = 0; t < triangles.size(); ++t) {
    const Triangle& triangle = triangles[t];
    const DVec3 normal = NormalOf(triangle);
    if (glm::length(normal) == 0) continue;
    const DVec3 unit = glm::normalize(normal);
    Quadric plane;
    plane.AddPlane(unit, -glm::dot(unit, points[triangle.point[0]]));
    for (uint32_t point : triangle.point) quadrics[point].Add(plane);
    for (size_t i = 0; i < 3; ++i) {
      auto& [count, first, second] =
          sides
              .try_emplace(EdgeKey(triangle.point[i], triangle.point[(i + 1) % 3]),
                           std::array<uint32_t, 3>{0, 0, 0})
              .first->second;
      (count == 0 ? first : second) = t;
      ++count;
    }
  }
  // An open edge keeps to a plane that stands across it, so that rims and holes keep their shape.
  // So does the fold where the two sides of thin cloth meet, whose triangles face apart.
  for (const Triangle& triangle : triangles) {
    const DVec3 normal = NormalOf(triangle);
    if (glm::length(normal) == 0) continue;
    for (size_t i = 0; i < 3; ++i) {
      const uint32_t a = triangle.point[i], b = triangle.point[(i + 1) % 3];
      const auto& [count, first, second] = sides.at(EdgeKey(a, b));
      const bool open =
          count == 1 ||
          (count == 2 && glm::dot(glm::normalize(NormalOf(triangles[first])),
                                  glm::normalize(NormalOf(triangles[second]))) < -kFoldCosine);
      if (!open) continue;
      const DVec3 across = glm::cross(points[b] - points[a], normal);
      if (glm::length(across) == 0) continue;
      const DVec3 unit = glm::normalize(across);
      Quadric plane;
      plane.AddPlane(unit, -glm::dot(unit, points[a]));
      quadrics[a].Add(plane);
      quadrics[b].Add(plane);
    }
  }
}

void MeshSimplifier::QueueCollapses(uint32_t point) {
  std::pmr::vector<uint32_t>& around = trianglesAt[point];
  std::erase_if(around, [this](uint32_t t) { return !triangles[t].live; });
  neighbours.clear();
  for (uint32_t t : around) {
    for (uint32_t other : triangles[t].point) {
      if (other != point && std::ranges::find(neighbours, other) == neighbours.end()) {
        neighbours.push_back(other);
      }
    }
  }
  for (uint32_t other : neighbours) {
    Quadric sum = quadrics[point];
    sum.Add(quadrics[other]);
    queue.push({sum.At(points[other]), point, other, stamps[point], stamps[other]});
    queue.push({sum.At(points[point]), other, point, stamps[other], stamps[point]});
  }
}

bool MeshSimplifier::CanCollapse(uint32_t from, uint32_t to) const {
  for (uint32_t t : trianglesAt[from]) {
    const Triangle& triangle = triangles[t];
    if (!triangle.live || std::ranges::find(triangle.point, to) != triangle.point.end()) continue;
    const DVec3 before = NormalOf(triangle), after = NormalOf(triangle, from, points[to]);
    const double lengths = glm::length(before) * glm::length(after);
    if (lengths == 0 || glm::dot(before, after) < kLeastTurn * lengths) return false;
  }
  return true;
}

void MeshSimplifier::Apply(uint32_t from, uint32_t to) {
  for (uint32_t t : trianglesAt[from]) {
    Triangle& triangle = triangles[t];
    if (!triangle.live) continue;
    if (std::ranges::find(triangle.point, to) != triangle.point.end()) {
      triangle.live = false;
      continue;
    }
    for (size_t corner = 0; corner < 3; ++corner) {
      if (triangle.point[corner] != from) continue;
      triangle.point[corner] = to;
      triangle.vertex[corner] = NearestVertexAt(to, triangle.vertex[corner]);
    }
    trianglesAt[to].push_back(t);
  }
  trianglesAt[from].clear();
  removed[from] = true;
  quadrics[to].Add(quadrics[from]);
  ++stamps[to];
  QueueCollapses(to);
}

uint32_t MeshSimplifier::NearestVertexAt(uint32_t point, uint32_t vertex) const {
  const Vec3 normal = data.vertices[vertex].normal;
  return *std::ranges::max_element(verticesAt[point], {}, [&](uint32_t candidate) {
    return glm::dot(data.vertices[candidate].normal, normal);
  });
}

}  // namespace modara
