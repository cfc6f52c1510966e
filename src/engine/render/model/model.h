#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace modara {

class Mesh;
struct Material;

/// A tree of named nodes with meshes, read from a binary glTF file and turned into the game's
/// left-handed space. It needs no graphics context.
struct Model {
  static constexpr int kNoParent = -1;

  struct Node {
    std::string name;
    int parent = kNoParent;
    std::vector<int> children;
    Vec3 position{0};
    Quat rotation = kNoRotation;
    Vec3 scale{1};
    bool active = true;
    std::shared_ptr<Mesh> mesh;
    /// One for each part of the mesh.
    std::vector<std::shared_ptr<Material>> materials;
    /// The nodes that move a skinned mesh.
    std::vector<int> joints;
  };

  static constexpr const char* kExtension = ".glb";
  /// Throws a `ContentError` that names the file.
  static std::shared_ptr<Model> Load(const std::string& file);

  /// The names from a root down to the node, joined by "/".
  std::string PathOf(int node) const;

  std::vector<Node> nodes;
};

}  // namespace modara
