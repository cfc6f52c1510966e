#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"

namespace modara::bake {

/// How strongly up to four joints of a skin move a vertex. The amounts add up to 1.
struct Weights {
  std::array<int, 4> joints{};
  Vec4 amounts{1, 0, 0, 0};
};

/// What docs/formats/materials.md lets a vertex carry. Its numbers run from 0 to 1.
struct Vertex {
  Vec3 position{0};
  Vec3 normal = kUp;
  Vec2 uv{0};
  Color color = kWhite;
  float shade = 0;
  float gloss = 0;
  float outline = 1;
  float shine = 0;
  Weights weights = {};
};

/// Indexed triangles in the game's space; cross(b - a, c - a) points to a triangle's outside.
struct Surface {
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;

  size_t TriangleCount() const { return indices.size() / 3; }
  Bounds Extent() const;

  void Append(const Surface& other);
  /// Moves positions and normals. The outside stays outside under a mirroring matrix.
  void Transform(const Mat4& matrix);
  /// Turns the surface inside out.
  void Flip();
  /// Flips it unless it faces `direction` on the whole.
  void FaceTowards(Vec3 direction);
  /// Angle-weighted normals, shared by all vertices that lie at one point.
  void SmoothNormals();
  /// Gives each triangle vertices of its own, with its own normal.
  void Facet();
};

}  // namespace modara::bake
