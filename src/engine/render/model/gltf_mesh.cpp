/*
 * Builds one MeshData from a glTF mesh, each primitive becoming a part whose vertices and indices
 * are appended to lists shared by all parts. Positions, normals and bind matrices are mirrored in
 * x to suit the game's left-handed space, and triangles are turned to match. Joint weights and
 * bind matrices are read only when a skin is given, and malformed input throws.
 */
#include "engine/render/model/gltf_mesh.h"

#include <utility>

#include "engine/base/error.h"
#include "engine/render/model/gltf_file.h"

namespace modara {
namespace {

constexpr size_t kMostJoints = 256;

ToonWeights ToonWeightsOf(Vec4 value) {
  // Scaled beforehand so that a full 1 becomes kFullOutline, not 255, once turned into a byte.
  value.z *= ToonWeights::kFullOutline / 255.0f;
  const Color32 bytes = ToColor32(Color::FromVec4(value));
  return {bytes.x, bytes.y, bytes.z, bytes.w};
}

// Sorts by insertion, moving each joint along with its weight, then makes the weights add up to 1:
// 1, 2, 1, 0 becomes 0.5, 0.25, 0.25, 0.
void PutHeaviestFirst(JointWeights& vertex) {
  float total = 0;
  for (size_t i = 0; i < vertex.weights.size(); ++i) {
    total += vertex.weights[i];
    for (size_t k = i; k > 0 && vertex.weights[k] > vertex.weights[k - 1]; --k) {
      std::swap(vertex.weights[k], vertex.weights[k - 1]);
      std::swap(vertex.joints[k], vertex.joints[k - 1]);
    }
  }
  // Written as a negation so that a total that is not a number is refused as well.
  if (!(total > 0)) throw Error("a skinned vertex has no weight");
  for (float& weight : vertex.weights) weight /= total;
}

void AddPrimitive(const tinygltf::Model& gltf, const tinygltf::Primitive& primitive, bool skinned,
                  MeshData& data) {
  if (primitive.mode != TINYGLTF_MODE_TRIANGLES || primitive.indices < 0 ||
      !primitive.attributes.contains("POSITION")) {
    throw Error("a primitive is not a list of indexed triangles");
  }
  const GltfElements indices(gltf, primitive.indices);
  // The starts are the lengths of the lists before this primitive adds to them, so the part must
  // be made first.
  const MeshPart part{data.indices.size(), indices.Count(), data.vertices.size(),
                      GltfElements(gltf, primitive.attributes.at("POSITION")).Count()};
  data.parts.push_back(part);
  for (size_t i = 0; i < part.indexCount; ++i) {
    // A primitive counts its indices from its own first vertex: index 2 in a part that starts at
    // vertex 100 becomes 102.
    data.indices.push_back(part.firstVertex + static_cast<uint32_t>(indices.Number(i)));
    // Mirroring one axis turns every triangle over, so its last two corners change places: 0, 1, 2
    // becomes 0, 2, 1.
    if (i % 3 == 2) std::swap(data.indices.end()[-1], data.indices.end()[-2]);
  }

  const auto read = [&](const char* name, auto& targets, auto store) {
    // Done even when the attribute is absent, so that its vertices keep their defaults and the
    // joint weights stay in step with the vertices.
    targets.resize(part.firstVertex + part.vertexCount);
    const auto attribute = primitive.attributes.find(name);
    if (attribute == primitive.attributes.end()) return;
    const GltfElements elements(gltf, attribute->second);
    if (elements.Count() != part.vertexCount) throw Error("{} has the wrong length", name);
    for (size_t i = 0; i < part.vertexCount; ++i) {
      store(targets[part.firstVertex + i], elements.Vector(i, {0, 0, 0, 1}));
    }
  };
  read("POSITION", data.vertices, [](MeshVertex& to, Vec4 v) { to.position = VectorFromGltf(v); });
  read("NORMAL", data.vertices, [](MeshVertex& to, Vec4 v) { to.normal = VectorFromGltf(v); });
  read("TEXCOORD_0", data.vertices, [](MeshVertex& to, Vec4 v) { to.uv = Vec2(v); });
  read("COLOR_0", data.vertices,
       [](MeshVertex& to, Vec4 v) { to.color = ToColor32(Color::FromVec4(v)); });
  read("_TOON", data.vertices, [](MeshVertex& to, Vec4 v) { to.toon = ToonWeightsOf(v); });
  if (!skinned) return;
  read("JOINTS_0", data.jointWeights, [](JointWeights& to, Vec4 v) {
    // The limit of 256 joints in a skin keeps its joint numbers, 0 to 255, within a byte.
    for (int i = 0; i < 4; ++i) to.joints[i] = static_cast<uint8_t>(v[i]);
  });
  // The weights must come after the joints, since sorting them swaps the joints already stored;
  // joints read later would no longer match their weights.
  read("WEIGHTS_0", data.jointWeights, [](JointWeights& to, Vec4 v) {
    to.weights = {v.x, v.y, v.z, v.w};
    PutHeaviestFirst(to);
  });
}

std::vector<Mat4> InverseBindMatrices(const tinygltf::Model& gltf, const tinygltf::Skin& skin) {
  if (skin.joints.size() > kMostJoints) throw Error("a skin has over {} joints", kMostJoints);
  std::vector<Mat4> matrices(skin.joints.size(), Mat4(1));
  // A skin that names no matrices has identity for each joint.
  if (skin.inverseBindMatrices < 0) return matrices;
  const GltfElements elements(gltf, skin.inverseBindMatrices);
  if (elements.Count() < matrices.size()) throw Error("a skin lacks inverse bind matrices");
  // A scale of -1, 1, 1, which is its own inverse.
  const Mat4 mirror = Compose(Vec3(0), kNoRotation, VectorFromGltf(Vec4(1)));
  for (size_t joint = 0; joint < matrices.size(); ++joint) {
    Mat4& matrix = matrices[joint];
    for (int column = 0; column < 4; ++column) {
      // Both glTF and glm store matrices by column, so column 2 starts at component 8.
      matrix[column] = elements.Vector(joint, Vec4(0), 4 * column);
    }
    // The right-hand mirror takes a vertex back to glTF's space, where the matrix applies, and the
    // left-hand one brings the result into the game's.
    matrix = mirror * matrix * mirror;
  }
  return matrices;
}

}  // namespace

MeshData ReadGltfMesh(const tinygltf::Model& gltf, const tinygltf::Mesh& mesh,
                      const tinygltf::Skin* skin) {
  MeshData data;
  for (const tinygltf::Primitive& primitive : mesh.primitives) {
    AddPrimitive(gltf, primitive, skin != nullptr, data);
  }
  if (skin != nullptr) data.inverseBindMatrices = InverseBindMatrices(gltf, *skin);
  data.vertices.shrink_to_fit();
  data.indices.shrink_to_fit();
  data.jointWeights.shrink_to_fit();
  return data;
}

}  // namespace modara
