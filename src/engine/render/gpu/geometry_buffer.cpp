/*
 * Keeps vertices and indices in GPU buffers and makes indexed draws from them, plain or instanced.
 * The first upload creates the buffers through `Bind`; the vertex array then remembers the
 * attribute layout and the index buffer, so later calls need only bind it. Each draw made is added
 * to the frame's statistics.
 */
#include "engine/render/gpu/geometry_buffer.h"

#include <GLES3/gl3.h>

#include <utility>

#include "engine/render/gpu/context.h"
#include "engine/render/gpu/draw_statistics.h"

namespace modara {
namespace {

// The vertex attributes take the locations from 0 up, so there may be at most 8 of them.
constexpr GLuint kFirstInstanceLocation = 8;

const void* BufferOffset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

int heldOnGpu = 0;

void Count(size_t indices) {
  ++FrameStatistics().drawCalls;
  FrameStatistics().triangles += static_cast<int>(indices / 3);
}

}  // namespace

InstanceRows::InstanceRows(const Mat4& matrix) {
  for (int row = 0; row < 3; ++row) {
    // glm indexes by column first. A translation of (5, 6, 7) lands in the last components of the
    // three rows; the bottom row is left out, being (0, 0, 0, 1) for an affine matrix.
    rows[row] = {matrix[0][row], matrix[1][row], matrix[2][row], matrix[3][row]};
  }
}

GeometryBuffer::GeometryBuffer(size_t vertexSize, std::vector<VertexAttribute> attributes)
    : vertexSize(vertexSize), attributes(std::move(attributes)) {}

GeometryBuffer::~GeometryBuffer() {
  // Nothing was uploaded, so there may be no context to call. Further down, an instance buffer
  // that is still 0 is ignored by GL.
  if (vertexArray == 0) return;
  --heldOnGpu;
  const GLuint buffers[] = {vertexBuffer, indexBuffer, instanceBuffer};
  glDeleteBuffers(std::size(buffers), buffers);
  glDeleteVertexArrays(1, &vertexArray);
}

int GeometryBuffer::HeldOnGpu() { return heldOnGpu; }

void GeometryBuffer::Bind() {
  if (vertexArray != 0) {
    glBindVertexArray(vertexArray);
    return;
  }
  EnsureGraphics();
  ++heldOnGpu;
  glGenVertexArrays(1, &vertexArray);
  glGenBuffers(1, &vertexBuffer);
  glGenBuffers(1, &indexBuffer);
  glBindVertexArray(vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
  for (GLuint location = 0; const VertexAttribute& attribute : attributes) {
    const bool bytes = attribute.type == VertexAttribute::Type::UnitByte;
    // `bytes` also asks for normalising, so a byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(location, attribute.components, bytes ? GL_UNSIGNED_BYTE : GL_FLOAT,
                          bytes, vertexSize, BufferOffset(attribute.offset));
    glEnableVertexAttribArray(location++);
  }
}

void GeometryBuffer::SetVertices(const void* vertices, size_t count) {
  Bind();
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, count * vertexSize, vertices, GL_DYNAMIC_DRAW);
}

void GeometryBuffer::SetIndices(std::span<const uint32_t> indices) {
  // Has to come first: the index buffer's binding belongs to the vertex array that is bound.
  Bind();
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_DYNAMIC_DRAW);
}

void GeometryBuffer::Draw(size_t firstIndex, size_t indexCount) const {
  if (indexCount == 0) return;
  glBindVertexArray(vertexArray);
  glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT,
                 BufferOffset(firstIndex * sizeof(uint32_t)));
  Count(indexCount);
}

void GeometryBuffer::DrawInstances(size_t firstIndex, size_t indexCount,
                                   std::span<const InstanceRows> instances) {
  Bind();
  if (instanceBuffer == 0) {
    glGenBuffers(1, &instanceBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    for (GLuint row = 0; row < 3; ++row) {
      const GLuint location = kFirstInstanceLocation + row;
      glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceRows),
                            BufferOffset(row * sizeof(Vec4)));
      // Moves on once for each instance instead of each vertex.
      glVertexAttribDivisor(location, 1);
      glEnableVertexAttribArray(location);
    }
  }
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
  glBufferData(GL_ARRAY_BUFFER, instances.size_bytes(), instances.data(), GL_DYNAMIC_DRAW);
  glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT,
                          BufferOffset(firstIndex * sizeof(uint32_t)), instances.size());
  // Ten copies of 36 indices count as one draw call and 120 triangles.
  Count(indexCount * instances.size());
}

}  // namespace modara
