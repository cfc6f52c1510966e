/*
 * Poses a mesh by blending, for each vertex, the palette matrices of its joints into one, which
 * then moves its position and turns its normal. The matrices are handled as four-float columns, so
 * that each sum or product works on a whole column.
 */
#include "engine/render/skinning.h"

#include <cmath>
#include <cstring>
#include <glm/gtc/type_ptr.hpp>

namespace modara {
namespace {

/// Four floats that the compiler keeps in one register.
using Lanes = float __attribute__((vector_size(16)));

// Laid out as the 16 floats of a `Mat4`, column after column, which the `memcpy` in `Weighted`
// relies on.
struct Columns {
  Lanes x, y, z, origin;
};

Columns Weighted(const Mat4& matrix, float weight) {
  Columns columns;
  std::memcpy(&columns, glm::value_ptr(matrix), sizeof(columns));
  return {columns.x * weight, columns.y * weight, columns.z * weight, columns.origin * weight};
}

Columns Blended(const JointWeights& vertex, std::span<const Mat4> palette) {
  Columns sum = Weighted(palette[vertex.joints[0]], vertex.weights[0]);
  // Stops at the first weight of zero, so used joints must come first: weights 0.7, 0.3, 0, 0 read
  // two matrices, while 0.7, 0, 0.3, 0 would lose the third.
  for (size_t i = 1; i < vertex.joints.size() && vertex.weights[i] > 0; ++i) {
    const Columns next = Weighted(palette[vertex.joints[i]], vertex.weights[i]);
    sum = {sum.x + next.x, sum.y + next.y, sum.z + next.z, sum.origin + next.origin};
  }
  return sum;
}

Lanes Turned(const Columns& matrix, const Vec3& v) {
  return matrix.x * v.x + matrix.y * v.y + matrix.z * v.z;
}

// Keeps a normal of length zero from dividing by zero: it stays zero instead of turning into NaN.
constexpr float kTiny = 1e-20f;

}  // namespace

// A vertex whose weights add up to 1 lands at a weighted average of where each joint alone would
// take it, so it can't leave the box around the joints' boxes.
Bounds SkinnedBounds(const Mesh& mesh, std::span<const Mat4> palette) {
  Bounds bounds;
  for (uint8_t joint : mesh.UsedJoints())
    bounds.Add(mesh.LocalBounds().Transformed(palette[joint]));
  return bounds;
}

void Skin(const Mesh& mesh, std::span<const Mat4> palette, std::vector<MeshVertex>& posed) {
  const MeshData& data = mesh.Data();
  posed.resize(data.vertices.size());
  for (size_t i = 0; i < posed.size(); ++i) {
    const MeshVertex& rest = data.vertices[i];
    const Columns matrix = Blended(data.jointWeights[i], palette);
    const Lanes position = Turned(matrix, rest.position) + matrix.origin;
    // A direction, so `origin` is left out; blending and scale change its length, hence the
    // division below.
    Lanes normal = Turned(matrix, rest.normal);
    const Lanes squares = normal * normal;
    normal /= std::sqrt(squares[0] + squares[1] + squares[2] + kTiny);
    posed[i] = {{position[0], position[1], position[2]},
                {normal[0], normal[1], normal[2]},
                rest.uv,
                rest.color,
                rest.toon};
  }
}

}  // namespace modara
