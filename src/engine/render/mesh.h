#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/render/color32.h"
#include "engine/render/gpu/geometry_buffer.h"
#include "engine/render/mesh_detail.h"

namespace modara {

/// What the toon shading knows of a vertex; 255 stands for 1, except in `outline`.
struct ToonWeights {
  static constexpr uint8_t kFullOutline = 64;

  uint8_t shade = 0;
  uint8_t gloss = 0;
  uint8_t outline = kFullOutline;
  uint8_t hairShine = 0;
};

/// The vertex of everything that is drawn with a material.
struct MeshVertex {
  /// An empty buffer for vertices of this kind.
  static GeometryBuffer NewBuffer();

  Vec3 position{0};
  Vec3 normal = kUp;
  Vec2 uv{0};
  Color32 color{255};
  ToonWeights toon;
};

/// The joints that move a vertex, heaviest first. The weights add up to 1.
struct JointWeights {
  std::array<uint8_t, 4> joints = {};
  std::array<float, 4> weights = {1, 0, 0, 0};
};

/// The triangles that share one material, and the vertices that they use.
struct MeshPart {
  size_t firstIndex = 0;
  size_t indexCount = 0;
  size_t firstVertex = 0;
  size_t vertexCount = 0;
};

/// The contents of a mesh. A triangle's front is where cross(b - a, c - a) points.
struct MeshData {
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;
  /// None: all triangles are one part.
  std::vector<MeshPart> parts = {};
  /// For a skinned mesh: one for each vertex, and one for each joint.
  std::vector<JointWeights> jointWeights = {};
  std::vector<Mat4> inverseBindMatrices = {};
};

/// Triangles that any number of visuals can show. They reach the GPU when they are first drawn.
class Mesh {
 public:
  /// Throws when an index, a part or a joint is out of range.
  explicit Mesh(MeshData data);
  ~Mesh();
  Mesh(const Mesh&) = delete;
  Mesh& operator=(const Mesh&) = delete;

  const MeshData& Data() const { return data; }
  const Bounds& LocalBounds() const { return bounds; }
  bool IsSkinned() const { return !data.jointWeights.empty(); }
  /// The joints that move at least one vertex.
  const std::vector<uint8_t>& UsedJoints() const { return usedJoints; }

  /// One colour for each vertex; white where the model gave none.
  std::vector<Color> Colors() const;
  /// Throws unless there is one for each vertex. A mesh given any transparency in this way is
  /// blended, whatever its materials say.
  void SetColors(std::span<const Color> colors);
  bool IsFaded() const { return faded; }

  /// Coarser copies of its triangles, finest first. They are made on a thread of their own from
  /// `StartDetails` or the first call of `Geometry`, whichever comes first, and are none for a
  /// mesh of few triangles. Their indices are on the GPU alone, after the mesh's own in
  /// `Geometry`, from the first call of `Geometry` after they are done.
  std::span<const MeshDetail> Details() const { return details; }
  /// Starts making the copies, if that hasn't started. `SetColors` may run while they are made,
  /// since they read only the positions and normals.
  void StartDetails() const;

  /// The mesh's vertices, and its indices followed by those of its copies.
  GeometryBuffer& Geometry() const;

 private:
  MeshData data;
  Bounds bounds;
  std::vector<uint8_t> usedJoints;
  bool faded = false;
  mutable GeometryBuffer geometry = MeshVertex::NewBuffer();
  mutable bool uploaded = false;
  mutable bool indicesUploaded = false;
  mutable bool detailsAsked = false;
  mutable std::shared_ptr<MeshDetailsLater> detailsLater;
  mutable std::vector<MeshDetail> details;
};

}  // namespace modara
