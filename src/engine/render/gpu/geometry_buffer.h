#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/math.h"

namespace modara {

/// One input of a vertex shader; its location is its place in the list.
struct VertexAttribute {
  enum class Type { Float, UnitByte };

  int components;
  Type type;
  size_t offset;
};

/// The top three rows of an instance's matrix, which shaders read at locations 8, 9 and 10.
struct InstanceRows {
  explicit InstanceRows(const Mat4& matrix);

  Vec4 rows[3];
};

/// Indexed triangles on the GPU. It needs a graphics context only from its first upload.
class GeometryBuffer {
 public:
  GeometryBuffer(size_t vertexSize, std::vector<VertexAttribute> attributes);
  ~GeometryBuffer();
  GeometryBuffer(const GeometryBuffer&) = delete;
  GeometryBuffer& operator=(const GeometryBuffer&) = delete;

  /// Replace the contents; cheap enough for every frame.
  void SetVertices(const void* vertices, size_t count);
  void SetIndices(std::span<const uint32_t> indices);

  /// Draws with the program in use, and counts the draw in the frame's statistics.
  void Draw(size_t firstIndex, size_t indexCount) const;
  void DrawInstances(size_t firstIndex, size_t indexCount, std::span<const InstanceRows> instances);

  /// How many buffers hold memory on the GPU: those uploaded to and not yet destroyed.
  static int HeldOnGpu();

 private:
  void Bind();

  size_t vertexSize;
  std::vector<VertexAttribute> attributes;
  unsigned vertexArray = 0;
  unsigned vertexBuffer = 0;
  unsigned indexBuffer = 0;
  unsigned instanceBuffer = 0;
};

}  // namespace modara
