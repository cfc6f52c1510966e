#pragma once

#include "engine/ui/drawing/ui_mesh.h"
#include "engine/ui/ui_element.h"

namespace modara {

/// The base of what a canvas draws: one to an object. Its mesh is built when it is drawn, and again
/// only after it has changed. A graphic takes no touches; see `PressListener`.
class Graphic : public UiElement {
 public:
  void Describe(Fields& fields) override;
  void OnFieldsSet() override;

  Color GetColor() const { return color; }
  void SetColor(Color value);
  float Alpha() const { return color.a; }
  void SetAlpha(float alpha) { SetColor(color.WithAlpha(alpha)); }

  /// Drawn in shades of grey.
  bool IsGray() const { return gray; }
  void SetGray(bool value) { gray = value; }

  /// Enabled, on an active object, and not wholly see-through.
  bool IsShown() const { return IsActiveAndEnabled() && color.a > 0; }

  /// What it draws, after the enabled effects of its object.
  const UiMesh& Mesh();
  void MarkMeshDirty() { meshIsDirty = true; }

  /// A mesh whose texture's alpha this graphic takes on; null for most.
  virtual const UiMesh* Stencil() { return nullptr; }

 protected:
  /// Fills an empty mesh.
  virtual void BuildMesh(UiMesh& mesh) = 0;

  void OnRectChanged() override { MarkMeshDirty(); }

 private:
  Color color;
  bool gray = false;
  bool meshIsDirty = true;
  UiMesh builtMesh;
};

/// The base of components that rework the mesh of the graphic beside them, in their order on the
/// object. Call `MarkDirty` when a setting changes.
class MeshEffect : public UiElement {
 public:
  virtual void Modify(UiMesh& mesh) = 0;

  void OnFieldsSet() override { MarkDirty(); }

 protected:
  void MarkDirty();

  void OnEnable() override { MarkDirty(); }
  void OnDisable() override { MarkDirty(); }
};

}  // namespace modara
