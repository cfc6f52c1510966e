#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/visual.h"

namespace modara {

class View;

/// Shows a mesh, with one material for each of its parts. A rigid mesh stands where its object
/// does; a skinned one goes where its joints take it.
class MeshVisual : public Visual {
 public:
  void Describe(Fields& fields) override;

  /// Null when it shows nothing.
  const Asset<Mesh>& SharedMesh() const { return mesh; }
  void SetMesh(Asset<Mesh> newMesh);
  /// The mesh, first copied if anything else uses it. Throws when there is none.
  Mesh& EditMesh();

  /// A part past the end of the list uses the last material.
  const std::vector<Asset<Material>>& Materials() const { return materials; }
  void SetMaterials(std::vector<Asset<Material>> newMaterials);
  /// Replaces the first material.
  void SetMaterial(Asset<Material> material);
  /// That material, first copied if anything else uses it, so that a change shows here alone. Ask
  /// again for each change instead of keeping the reference.
  Material& EditMaterial(size_t index = 0);

  /// One for each of the mesh's inverse bind matrices.
  void SetJoints(std::vector<Ref<SceneObject>> objects) { joints = std::move(objects); }

  /// Where the vertices are in the world now.
  std::vector<Vec3> WorldPoints() const;

 protected:
  void AddDraws(DrawQueue& queue) override;
  /// Has a rigid mesh's coarser copies made from now on, so that they are most often ready for
  /// its first drawing.
  void OnEnable() override;
  /// Gives back the buffer of a skin's posed vertices, which are made anew for each drawing: a
  /// model may hold many skins that are switched on in turn, such as a girl's every garment, and
  /// the buffers of all that were ever shown would pile up from level to level.
  void OnDisable() override;

 private:
  /// Where the vertices of one rendering are, and where they stand.
  struct Placement {
    GeometryBuffer& geometry;
    std::span<const MeshVertex> vertices;
    const Mat4& toWorld;
    Vec3 center;
    float radius;
    /// The coarser copy of the mesh to draw, if any.
    const MeshDetail* detail = nullptr;
  };

  void ReadMesh(const JsonView& reference);
  void ReadMaterials(const JsonView& list);
  bool IsPosed() const;
  void StartDetails() const;
  std::vector<Mat4> Palette() const;
  void AddRigid(DrawQueue& queue);
  void AddPosed(DrawQueue& queue);
  void AddParts(DrawQueue& queue, const Placement& placement) const;

  Asset<Mesh> mesh;
  std::vector<Asset<Material>> materials;
  std::vector<Ref<SceneObject>> joints;
  float drawDistance = 0;
  std::unique_ptr<GeometryBuffer> posedGeometry;
};

/// The pictures that the mesh visuals on and below `root` draw with, those of inactive objects
/// included, so that a copy that is yet to show can have them read ahead.
std::vector<const Texture*> TexturesDrawnUnder(const SceneObject& root);

}  // namespace modara
