#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/assets.h"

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
    Asset<Mesh> mesh;
    /// One for each part of the mesh.
    std::vector<Asset<Material>> materials;
    /// The nodes that move a skinned mesh.
    std::vector<int> joints;
  };

  static constexpr const char* kExtension = ".glb";
  /// Throws a `ContentError` that names the file.
  static Asset<Model> Load(const std::string& path);
  /// For `Assets::ReadAhead`: the file is parsed and the meshes are made on the thread, the
  /// materials (which may load textures) in the main loop.
  static Assets::Later<Model> ReadLater(const std::string& path);

  /// The node with a mesh that has that number or name, or the first one for an empty text. Throws
  /// a `ContentError` when there is none.
  const Node& MeshNode(const std::string& numberOrName) const;

  std::vector<Node> nodes;
};

}  // namespace modara
