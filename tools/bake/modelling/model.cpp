/*
 * Gathers surfaces into meshes by material, and meshes into a tree of nodes. `ModelMesh::Add` is
 * where surfaces are merged, and `Append` goes through it, so a material occurs once and no empty
 * surface gets in that way. Nodes refer to meshes and parents by index, so the order of both lists
 * must not change once indices have been handed out.
 */
#include "bake/modelling/model.h"

#include <algorithm>

namespace modara::bake {

void ModelMesh::Add(const Json& material, const Surface& surface) {
  if (surface.indices.empty()) return;
  // Materials are the same when their JSON is equal.
  const auto same = std::ranges::find(primitives, material, &Primitive::material);
  if (same == primitives.end()) {
    primitives.push_back({material, surface});
  } else {
    same->surface.Append(surface);
  }
}

void ModelMesh::Append(const ModelMesh& other) {
  for (const Primitive& primitive : other.primitives) Add(primitive.material, primitive.surface);
}

void ModelMesh::Transform(const Mat4& matrix) {
  for (Primitive& primitive : primitives) primitive.surface.Transform(matrix);
}

Bounds ModelMesh::Extent() const {
  Bounds bounds;
  for (const Primitive& primitive : primitives) bounds.Add(primitive.surface.Extent());
  return bounds;
}

size_t ModelMesh::TriangleCount() const {
  size_t count = 0;
  for (const Primitive& primitive : primitives) count += primitive.surface.TriangleCount();
  return count;
}

int Model::Add(ModelNode node) {
  nodes.push_back(std::move(node));
  return static_cast<int>(nodes.size()) - 1;
}

int Model::Add(ModelNode node, ModelMesh mesh) {
  if (!mesh.primitives.empty()) {
    // The index the mesh is about to get, so it has to be taken before the push.
    node.mesh = static_cast<int>(meshes.size());
    meshes.push_back(std::move(mesh));
  }
  return Add(std::move(node));
}

// Works up through the parents by recursion, the outermost matrix leftmost. It ends because a
// parent comes before its children.
Mat4 Model::Placement(int node) const {
  const ModelNode& own = nodes[node];
  const Mat4 local = Compose(own.position, own.rotation, own.scale);
  return own.parent ? Placement(*own.parent) * local : local;
}

}  // namespace modara::bake
