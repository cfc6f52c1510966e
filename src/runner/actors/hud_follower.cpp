/*
 * Keeps a UI rectangle over a point in the scene by projecting the point to the screen and then
 * into the parent's rectangle. RefreshPos does nothing useful until SetTarget has supplied the
 * objects.
 */
#include "runner/actors/hud_follower.h"

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_rect.h"
#include "foundation/ui/transform_utility.h"

namespace modara {

void HudFollower::SetTarget(Component& self, Ref<SceneObject> unit, Ref<UiRect> parent) {
  parentTrans = parent;
  target = unit;
  rectTrans = UiRect::Of(self.Object());
  if (parent) {
    self.Object().SetParent(parent->Object());
    // Behind the form's own panels and buttons, as if it hung in the scene.
    self.Object().SetSiblingIndex(0);
  }
  // Keeping its place under a new parent can change the local scale.
  self.Object().SetLocalScale(Vec3(1));
}

void HudFollower::RefreshPos() const {
  // A missing camera also leaves the rectangle where it was.
  if (!target || !parentTrans || !rectTrans || !TransformUtility::ScenceCamera ||
      !TransformUtility::UGUICamera) {
    return;
  }
  const Vec2 screen = TransformUtility::WorldToScreenPoint(target->Position() + offset);
  if (const auto local =
          TransformUtility::ScreenPointToLocalPointInRectangle(*parentTrans, screen)) {
    rectTrans->SetAnchoredPosition(*local);
  }
}

}  // namespace modara
