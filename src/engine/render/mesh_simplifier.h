#pragma once

#include <array>
#include <cstdint>
#include <memory_resource>
#include <queue>
#include <vector>

#include "engine/base/math.h"

namespace modara {

struct MeshData;
struct MeshPart;

/// Makes one part of a mesh coarser by collapsing its edges, cheapest first: a collapse moves a
/// point onto a neighbour, so every vertex of the result is one of the mesh's own. What a collapse
/// costs is the sum of the squared distances from its new place to the planes of the triangles
/// that met there, so flat and gently curved areas go first. Open edges keep to their line, and
/// no collapse turns a triangle over.
class MeshSimplifier {
 public:
  /// `data` must outlive the simplifier and keep its positions and normals. The many small lists
  /// of points and triangles come from `memory`, which must outlive it too.
  MeshSimplifier(const MeshData& data, const MeshPart& part,
                 std::pmr::memory_resource* memory = std::pmr::get_default_resource());

  /// Goes on until the next collapse would cost more than `error` squared, and returns the
  /// triangles left, as indices of the mesh's vertices. Each call may only raise `error`.
  std::vector<std::array<uint32_t, 3>> SimplifyTo(double error);

 private:
  using DVec3 = glm::dvec3;

  /// The sum of squared distances to a set of planes, as a symmetric 4 x 4 matrix.
  struct Quadric {
    std::array<double, 10> q = {};

    void AddPlane(DVec3 normal, double offset);
    void Add(const Quadric& other);
    double At(DVec3 v) const;
  };

  struct Triangle {
    std::array<uint32_t, 3> vertex;  ///< of the mesh
    std::array<uint32_t, 3> point;   ///< of the welded positions
    bool live = true;
  };

  struct Collapse {
    double cost;
    uint32_t from, to;
    /// A collapse is stale once either point has changed since it was queued.
    uint32_t fromStamp, toStamp;
    bool operator>(const Collapse& other) const { return cost > other.cost; }
  };

  void Weld(const MeshPart& part);
  DVec3 NormalOf(const Triangle& triangle, uint32_t moved = ~0u, DVec3 to = {}) const;
  void AddPlanes();
  void QueueCollapses(uint32_t point);
  bool CanCollapse(uint32_t from, uint32_t to) const;
  void Apply(uint32_t from, uint32_t to);
  uint32_t NearestVertexAt(uint32_t point, uint32_t vertex) const;

  const MeshData& data;
  std::vector<uint32_t> pointOfVertex;
  std::vector<DVec3> points;
  std::pmr::vector<std::pmr::vector<uint32_t>> verticesAt;
  std::pmr::vector<std::pmr::vector<uint32_t>> trianglesAt;
  std::vector<Triangle> triangles;
  std::vector<Quadric> quadrics;
  std::vector<uint32_t> stamps;
  std::vector<bool> removed;
  std::vector<uint32_t> neighbours;
  std::priority_queue<Collapse, std::vector<Collapse>, std::greater<>> queue;
};

}  // namespace modara
