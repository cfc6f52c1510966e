/*
 * Insets the mask's rectangle, cuts the outer clip to it and, given a shape, adds that sprite's
 * mesh to the clip.
 */
#include "engine/ui/mask.h"

#include "engine/scene/fields.h"
#include "engine/ui/drawing/ui_clip.h"
#include "engine/ui/sprites/sprite_mesh.h"

namespace modara {

void Mask::Describe(Fields& fields) {
  fields.Optional("shape", shape);
  fields.Optional("sliceScale", sliceScale);
  fields.Optional("inset", inset);
}

UiClip Mask::Narrowed(const UiClip& outer, const Placement& placement) const {
  const Rect area = inset.Inside(GetRect().Area());
  const UiClip clip = outer.Within(area, placement);
  if (!shape) return clip;
  UiMesh mesh;
  // Built over the same inset area as the clip, so the shape and the cut edges line up.
  BuildSpriteMesh(shape, area, {.sliceScale = sliceScale}, kWhite, mesh);
  return clip.Shaped(mesh, placement);
}

}  // namespace modara
