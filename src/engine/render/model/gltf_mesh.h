#pragma once

#include "engine/render/mesh.h"

namespace tinygltf {
class Model;
struct Mesh;
struct Skin;
}  // namespace tinygltf

namespace modara {

/// Reads a glTF mesh, one part for each primitive, mirrored into the game's space. `skin` is null
/// for a rigid mesh. Throws when the data is malformed.
MeshData ReadGltfMesh(const tinygltf::Model& gltf, const tinygltf::Mesh& mesh,
                      const tinygltf::Skin* skin);

}  // namespace modara
