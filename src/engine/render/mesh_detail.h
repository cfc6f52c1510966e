#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "engine/base/geometry.h"

namespace modara {

class Mesh;
struct MeshData;
struct MeshPart;

/// A coarser copy of a mesh's triangles, for when the mesh is small on screen, made by a
/// `MeshSimplifier`. It uses the mesh's own vertices, so it shares their buffer.
struct MeshDetail {
  /// Roughly the furthest that the copy strays from the mesh, in the mesh's units.
  float error = 0;
  /// One for each part of the mesh; `firstIndex` counts from the start of the copies' indices.
  std::vector<MeshPart> parts;
};

/// The coarser copies of `data`, finest first, with their indices added to `indices`. A copy that
/// would save too little is left out, and all of them for a mesh with few triangles.
std::vector<MeshDetail> BuildMeshDetails(const MeshData& data, const Bounds& bounds,
                                         std::vector<uint32_t>& indices);

/// The coarsest of `details` that strays by at most `pixels` on screen when one unit of the mesh
/// spans `pixelsPerUnit`; null when none does.
const MeshDetail* CoarsestDetail(std::span<const MeshDetail> details, float pixelsPerUnit,
                                 float pixels);

/// The copies of one mesh, made on one of a few threads that take the meshes in the order asked,
/// so that neither loading nor drawing waits for them.
class MeshDetailsLater {
 public:
  /// Null for a mesh that is worth no copies. The mesh must keep its positions and normals until
  /// its copies are done or it has called `Cancel`.
  static std::shared_ptr<MeshDetailsLater> Start(const Mesh& mesh);

  /// Leaves the mesh alone from now on; waits if its copies are being made.
  void Cancel();
  /// Once true, the thread that started them may take `details` and `indices`.
  bool IsDone() const { return done.load(std::memory_order_acquire); }

  std::vector<MeshDetail> details;
  std::vector<uint32_t> indices;

 private:
  friend class MeshDetailMaker;

  std::mutex making;
  const Mesh* mesh = nullptr;
  std::atomic<bool> done = false;
};

}  // namespace modara
