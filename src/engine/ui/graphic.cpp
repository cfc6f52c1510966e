/*
 * Builds a graphic's mesh lazily: a new colour, loaded fields or a changed effect only raise a
 * flag, and the next call to `Mesh` rebuilds and lets the enabled effects rework the result in
 * turn.
 */
#include "engine/ui/graphic.h"

#include "engine/scene/fields.h"

namespace modara {

void Graphic::Describe(Fields& fields) {
  fields.Optional("color", color);
  fields.Optional("gray", gray);
}

void Graphic::OnFieldsSet() {
  UiElement::OnFieldsSet();
  MarkMeshDirty();
}

void Graphic::SetColor(Color value) {
  if (std::exchange(color, value) != value) MarkMeshDirty();
}

const UiMesh& Graphic::Mesh() {
  if (!meshIsDirty) return builtMesh;
  builtMesh.vertices.clear();
  builtMesh.fills.clear();
  builtMesh.front.clear();
  BuildMesh(builtMesh);
  for (const Ref<MeshEffect>& effect : Object().GetAll<MeshEffect>()) {
    if (effect->IsActiveAndEnabled()) effect->Modify(builtMesh);
  }
  // Lowered last, so a mark made while building or by an effect does not cause another build.
  meshIsDirty = false;
  return builtMesh;
}

void MeshEffect::MarkDirty() {
  if (const Ref<Graphic> graphic = Object().Get<Graphic>()) graphic->MarkMeshDirty();
}

}  // namespace modara
