#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/math.h"

namespace modara {

struct MeshData;
struct MeshPart;

/// Makes one part of a mesh coarser through meshoptimizer, which collapses edges onto their ends
/// while the result strays by less than the error asked, keeps open edges to their line and turns
/// no triangle over. Every vertex of the result is one of the part's own, so a copy shares the
/// mesh's vertex buffer.
///
/// Vertices that a seam of colour or normal splits are welded by their position first, so that the
/// seam neither tears nor holds the collapses back; each corner of the result then takes the vertex
/// at its place from the part's triangle there whose corner holds the way that the new one opens,
/// so that colours and normals stay on their side of the seam. The fold where the two sides of thin
/// cloth meet is kept like an open edge. A triangle drawn twice over counts once.
class MeshSimplifier {
 public:
  /// Reads the part's positions and indices; it keeps no hold on `data`.
  MeshSimplifier(const MeshData& data, const MeshPart& part);

  /// The triangles left when they may stray from the part by about `error`, in its own units, as
  /// indices of the mesh's vertices. Each call goes on from the last, so it may only raise `error`.
  std::vector<std::array<uint32_t, 3>> SimplifyTo(double error);

 private:
  void Weld(const MeshData& data, const MeshPart& part);
  void SplitFolds();
  void ListAround();
  uint32_t Unchanged(const uint32_t* triangle) const;
  uint32_t VertexAt(uint32_t point, const std::array<Vec3, 3>& corners, size_t corner,
                    Vec3 facing) const;
  Vec3 PositionOf(uint32_t point) const;

  /// Of each point, as x, y and z: the welded positions, then a second copy of each point on a
  /// fold for the triangles of its other side.
  std::vector<float> positions;
  /// Three for each triangle: its points, and the mesh's vertices that they stand for.
  std::vector<uint32_t> points;
  std::vector<uint32_t> vertices;
  /// One for each triangle, of length 1, or 0 for a triangle with no area.
  std::vector<Vec3> facings;
  /// One for each corner, of length 1: the way in which its triangle opens from it.
  std::vector<Vec3> openings;
  /// The triangles at each point: `around` from `firstAround[point]` to `firstAround[point + 1]`.
  std::vector<uint32_t> firstAround;
  std::vector<uint32_t> around;
  /// What the library's errors, which are shares of the part's size, are measured against.
  float scale = 0;
  /// The points of the triangles left so far, and how far they stray from the part.
  std::vector<uint32_t> kept;
  double strayed = 0;
};

}  // namespace modara
