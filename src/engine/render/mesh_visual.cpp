/*
 * Turns a mesh and its materials into draws. AddDraws sends a skinned mesh whose used joints are
 * all present to AddPosed, which skins it on the CPU into world space, and the rest to AddRigid,
 * which places the mesh's own geometry by the object's matrix and may pick a coarser copy. Both
 * drop what is out of view or too small, then hand a Placement to AddParts, which queues the parts
 * and their outlines. Meshes and materials are shared, so the Edit methods first copy one that has
 * another holder.
 */
#include "engine/render/mesh_visual.h"

#include <algorithm>
#include <utility>

#include "engine/base/error.h"
#include "engine/render/draw_queue.h"
#include "engine/render/model/model.h"
#include "engine/render/passes/outline_batch.h"
#include "engine/render/quality.h"
#include "engine/render/skinning.h"
#include "engine/scene/fields.h"

namespace modara {
namespace {

bool IsWorthDrawing(const View& view, Vec3 center, const Mat3& halfEdges, float radius) {
  return view.SeesBox(center, halfEdges) && radius > Quality::SmallestMesh() * view.pixelSize.y *
                                                         view.PixelSizeAt(view.DepthOf(center));
}

Mat3 Diagonal(Vec3 v) { return {v.x, 0, 0, 0, v.y, 0, 0, 0, v.z}; }

/// A coarser copy of a mesh is drawn while it strays from the mesh by no more than this on
/// screen, and by more as fog hides it.
constexpr float kPixelsAstray = 1.5f;

// Null means that the mesh itself is drawn. The longest axis of the matrix stands for its scale,
// so that an uneven stretch is judged by its worst direction.
const MeshDetail* DetailToDraw(const Mesh& mesh, const DrawQueue& queue, const Mat4& toWorld,
                               Vec3 center) {
  if (mesh.Details().empty()) return nullptr;
  const View& view = queue.View();
  const float stretch = std::max({glm::length(Vec3(toWorld[0])), glm::length(Vec3(toWorld[1])),
                                  glm::length(Vec3(toWorld[2]))});
  // The centre of a mesh that the camera stands in may lie beside or behind the camera, so the
  // near plane is the least depth used.
  const float pixelSize = view.PixelSizeAt(std::max(view.DepthOf(center), view.lens.nearClip));
  // The floor of 0.1 bounds what fog may add: a clear mesh may stray by 1.5 pixels, one half
  // hidden by 3, and one wholly hidden by 15.
  const float clearness = std::max(1 - queue.FogAt(center), 0.1f);
  // The quotient is pixels for each unit of the mesh: a stretch of 2 with pixels 0.01 wide gives
  // 200.
  return CoarsestDetail(mesh.Details(), stretch / pixelSize, kPixelsAstray / clearness);
}

}  // namespace

// ReadMesh replaces the whole list of materials, while ReadMaterials writes over its front, so a
// mesh read after the materials would discard them.
void MeshVisual::Describe(Fields& fields) {
  Visual::Describe(fields);
  fields.Shorthand("mesh", [this](const JsonView& reference) { ReadMesh(reference); });
  fields.Shorthand("materials", [this](const JsonView& list) { ReadMaterials(list); });
  fields.Optional("joints", joints);
  fields.Optional("drawDistance", drawDistance);
  fields.Copied(mesh);
  fields.Copied(materials);
}

// The text is a model's name and, after the first colon, a node's: "hut.glb:Door" loads "hut.glb"
// and asks it for "Door". Without a colon the node's name is empty.
void MeshVisual::ReadMesh(const JsonView& reference) {
  LoadForField(reference, [this](const std::string& text) {
    const size_t colon = text.find(':');
    const Asset<Model> model = Assets::Load<Model>(text.substr(0, colon));
    const Model::Node& node =
        model->MeshNode(colon == std::string::npos ? "" : text.substr(colon + 1));
    // Holding the whole model keeps it cached, so that its meshes are never read twice.
    mesh = Asset<Mesh>(model, node.mesh.get());
    materials = node.materials;
  });
}

void MeshVisual::ReadMaterials(const JsonView& list) {
  // The list never shrinks here, so one entry given for a model with three materials replaces the
  // first and leaves the other two.
  materials.resize(std::max(materials.size(), list.Size()));
  for (size_t i = 0; const JsonView& entry : list.Elements())
    materials[i++] = Material::FromJson(entry);
}

void MeshVisual::SetMesh(Asset<Mesh> newMesh) {
  mesh = std::move(newMesh);
  // Its indices came from the old mesh, and AddPosed fills them in only when it makes the buffer.
  posedGeometry.reset();
  if (IsActiveAndEnabled()) StartDetails();
}

void MeshVisual::StartDetails() const {
  // A skin is posed on the CPU and drawn whole.
  if (mesh && !mesh->IsSkinned()) mesh->StartDetails();
}

Mesh& MeshVisual::EditMesh() {
  if (!mesh) throw Error("'{}' has no mesh.", Object().Path());
  // A mesh that ReadMesh took from a model shares the model's use count, so another holder of that
  // model is enough to cause a copy.
  if (mesh.use_count() > 1) mesh = std::make_shared<Mesh>(mesh->Data());
  return const_cast<Mesh&>(*mesh);
}

void MeshVisual::SetMaterials(std::vector<Asset<Material>> newMaterials) {
  materials = std::move(newMaterials);
}

void MeshVisual::SetMaterial(Asset<Material> material) {
  // The slot made for an empty list then serves every part, since AddParts falls back on the last
  // material.
  if (materials.empty()) materials.emplace_back();
  materials.front() = std::move(material);
}

Material& MeshVisual::EditMaterial(size_t index) {
  if (index >= materials.size() || !materials[index]) {
    throw Error("'{}' has no material {}.", Object().Path(), index);
  }
  // Taken by reference, so that the copy replaces the entry in the list. Two entries holding one
  // material count as two users, and an edit of one parts them.
  Asset<Material>& material = materials[index];
  if (material.use_count() > 1) material = std::make_shared<Material>(*material);
  return const_cast<Material&>(*material);
}

// Needs a mesh. A skin that lacks a joint it uses is not posed, and is drawn rigidly at its object
// instead.
bool MeshVisual::IsPosed() const {
  return mesh->IsSkinned() && std::ranges::all_of(mesh->UsedJoints(), [this](size_t joint) {
           return joint < joints.size() && joints[joint];
         });
}

// Call it only once IsPosed holds, since it looks joints up unchecked. Each matrix takes a vertex
// from the mesh to its joint's own space and from there to the world; entries of unused joints
// keep their default.
std::vector<Mat4> MeshVisual::Palette() const {
  std::vector<Mat4> palette(joints.size());
  for (uint8_t joint : mesh->UsedJoints()) {
    palette[joint] = joints[joint]->WorldMatrix() * mesh->Data().inverseBindMatrices[joint];
  }
  return palette;
}

std::vector<Vec3> MeshVisual::WorldPoints() const {
  if (!mesh) return {};
  std::vector<Vec3> points;
  if (IsPosed()) {
    std::vector<MeshVertex> posed;
    // Skinned points are in the world already, so the object's own matrix must not be applied to
    // them.
    Skin(*mesh, Palette(), posed);
    for (const MeshVertex& vertex : posed) points.push_back(vertex.position);
  } else {
    for (const MeshVertex& vertex : mesh->Data().vertices) {
      points.push_back(Object().LocalToWorld(vertex.position));
    }
  }
  return points;
}

void MeshVisual::OnEnable() {
  Visual::OnEnable();
  StartDetails();
}

void MeshVisual::OnDisable() {
  Visual::OnDisable();
  posedGeometry.reset();
}

void MeshVisual::AddDraws(DrawQueue& queue) {
  // AddParts relies on there being at least one material: with none, its size() - 1 would wrap
  // round and the lookup would run past the list.
  if (!mesh || materials.empty() || mesh->LocalBounds().IsEmpty()) return;
  IsPosed() ? AddPosed(queue) : AddRigid(queue);
}

void MeshVisual::AddRigid(DrawQueue& queue) {
  const Mat4& toWorld = Object().WorldMatrix();
  const Vec3 center = Object().LocalToWorld(mesh->LocalBounds().Center());
  const Mat3 halfEdges = Mat3(toWorld) * Diagonal(mesh->LocalBounds().Size() / 2.0f);
  // Half the box's diagonal: an unscaled box of 2 by 4 by 4 has half edges 1, 2 and 2, and so a
  // radius of 3.
  const float radius = glm::length(halfEdges * Vec3(1));
  // Measured by the depth of the centre; 0 sets no limit.
  if (drawDistance > 0 && queue.View().DepthOf(center) > drawDistance) return;
  if (!IsWorthDrawing(queue.View(), center, halfEdges, radius)) return;
  AddParts(queue, {mesh->Geometry(), mesh->Data().vertices, toWorld, center, radius,
                   DetailToDraw(*mesh, queue, toWorld, center)});
}

// The bounds follow the joints, so the palette is needed before the mesh can be ruled out, but
// skinning and the upload wait until it has passed.
void MeshVisual::AddPosed(DrawQueue& queue) {
  const std::vector<Mat4> palette = Palette();
  const Bounds bounds = SkinnedBounds(*mesh, palette);
  const float radius = glm::length(bounds.Size()) / 2;
  if (!IsWorthDrawing(queue.View(), bounds.Center(), Diagonal(bounds.Size() / 2.0f), radius))
    return;

  if (!posedGeometry) {
    posedGeometry.reset(new GeometryBuffer(MeshVertex::NewBuffer()));
    // Posing moves vertices but leaves the triangles as they are, so the indices are set once and
    // only the vertices are replaced for each drawing.
    posedGeometry->SetIndices(mesh->Data().indices);
  }
  // One list serves every visual, which saves allocating it for each drawing; its contents last
  // only until the next posed mesh.
  static std::vector<MeshVertex> posed;
  Skin(*mesh, palette, posed);
  posedGeometry->SetVertices(posed.data(), posed.size());
  AddParts(queue, {*posedGeometry, posed, Mat4(1), bounds.Center(), radius});
}

// The parts of a detail match the mesh's own by position. The outline is built from the mesh's own
// indices and part even where a coarser copy is drawn.
void MeshVisual::AddParts(DrawQueue& queue, const Placement& placement) const {
  const MeshData& data = mesh->Data();
  // In the geometry buffer the copies' indices follow the mesh's own.
  const size_t firstIndex = placement.detail ? data.indices.size() : 0;
  for (size_t i = 0; i < data.parts.size(); ++i) {
    const MeshPart& part = data.parts[i];
    const MeshPart& drawn = placement.detail ? placement.detail->parts[i] : part;
    const Material* material = materials[std::min(i, materials.size() - 1)].get();
    // A part may have lost all its triangles in a coarser copy; its outline is then left out too.
    if (material == nullptr || drawn.indexCount == 0) continue;
    queue.AddMesh({&placement.geometry, firstIndex + drawn.firstIndex, drawn.indexCount, material,
                   placement.toWorld, mesh->IsFaded()},
                  SortingOrder(), placement.center, placement.radius);
    if (material->outline > 0 && material->blend == Blend::Opaque && !mesh->IsFaded() &&
        Quality::DrawsOutlines()) {
      queue.Outlines().Add(queue.View(), placement.vertices, data.indices, part, *material,
                           placement.toWorld, queue.View().DepthOf(placement.center));
    }
  }
}

// A texture used by several materials is listed once for each use. The pointers hold only as long
// as something keeps those textures.
std::vector<const Texture*> TexturesDrawnUnder(const SceneObject& root) {
  std::vector<const Texture*> textures;
  for (const Ref<MeshVisual>& visual : root.GetAllInChildren<MeshVisual>(Inactive::Include)) {
    for (const Asset<Material>& material : visual->Materials()) {
      if (material && material->texture) textures.push_back(material->texture.get());
    }
  }
  return textures;
}

}  // namespace modara
