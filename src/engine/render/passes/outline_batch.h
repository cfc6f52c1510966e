#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/render/draw_queue.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace modara {

/// The outlines of one rendering, as one draw. An outline is the inside of a slightly larger copy
/// of its mesh. Only the band along the silhouette can show, so only that is built, which saves
/// most of what a second pass over the mesh would cost.
class OutlineBatch {
 public:
  OutlineBatch();

  void Clear();

  /// Adds the outline of one part of a mesh whose centre is at `depth`.
  void Add(const View& view, std::span<const MeshVertex> meshVertices,
           std::span<const uint32_t> meshIndices, const MeshPart& part, const Material& material,
           const Mat4& toWorld, float depth);

  bool IsEmpty() const { return indices.empty(); }
  /// Uploads what has been added.
  MeshDraw Finish();

 private:
  void FindBackFaces(std::span<const MeshVertex> meshVertices, std::span<const uint32_t> triangles,
                     Vec4 eye, float band);

  Material ink;
  GeometryBuffer geometry = MeshVertex::NewBuffer();
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;

  // Scratch for the part that is being added.
  std::vector<std::array<uint32_t, 3>> backFaces;
  std::vector<uint8_t> inSight;
  std::vector<uint32_t> copies;
};

}  // namespace modara
