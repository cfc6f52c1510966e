#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "bake/modelling/surface.h"
#include "engine/base/json.h"

namespace modara::bake {

/// Surfaces sorted by material: one draw for each, in the order of their first use.
struct ModelMesh {
  struct Primitive {
    /// As in docs/formats/materials.md.
    Json material;
    Surface surface;
  };

  std::vector<Primitive> primitives;

  void Add(const Json& material, const Surface& surface);
  void Append(const ModelMesh& other);
  void Transform(const Mat4& matrix);
  Bounds Extent() const;
  size_t TriangleCount() const;
};

/// A node of the model's tree: its place within its parent, and any mesh that it carries.
struct ModelNode {
  std::string name;
  /// Indices into the model's `nodes`, where a parent comes before its children, and `meshes`.
  std::optional<int> parent = {};
  std::optional<int> mesh = {};
  Vec3 position{0};
  Quat rotation = kNoRotation;
  Vec3 scale{1};
  bool active = true;
  /// The model's `joints` move the mesh, which is given in the model's space.
  bool skinned = false;
};

/// One property of one node over time, linear between its keys.
struct ModelTrack {
  enum class Property { Position, Rotation, Scale };

  int node = 0;
  Property property = Property::Rotation;
  std::vector<float> times;
  /// One for each time: xyz, or a quaternion's xyzw.
  std::vector<Vec4> values;
};

/// A named clip: the tracks that it moves nodes along.
struct ModelAnimation {
  std::string name;
  std::vector<ModelTrack> tracks;
  Json extras = {};
};

/// What one glTF file holds, in the game's space.
struct Model {
  std::vector<ModelNode> nodes;
  std::vector<ModelMesh> meshes;
  /// The nodes that `Weights::joints` count through. They are bound as they stand in `nodes`.
  std::vector<int> joints;
  std::vector<ModelAnimation> animations;

  /// Both answer the index of what they added. A node's empty mesh is left out.
  int Add(ModelNode node);
  int Add(ModelNode node, ModelMesh mesh);

  /// From a node's space to the model's.
  Mat4 Placement(int node) const;
};

/// The bytes of a binary glTF file, in that format's right-handed space.
std::string WriteGlb(const Model& model);

}  // namespace modara::bake
