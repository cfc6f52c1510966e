/*
 * Tracks a press through `held` and `underFinger`, and moves `sunk` towards it late in each frame.
 * `Look` turns `sunk` into a shrink, a drop and a tint, which the canvas walk applies to the whole
 * branch.
 */
#include "engine/ui/controls/control.h"

#include <algorithm>

#include "engine/base/time.h"
#include "engine/scene/fields.h"
#include "engine/ui/canvas_group.h"

namespace modara {
namespace {

constexpr float kSmallestTouchSize = 44;

constexpr float kSinkSeconds = 0.04f;
constexpr float kRiseSeconds = 0.12f;
constexpr float kPressedDrop = 3;
/// A press takes this many units off the longer side, so that large and small controls feel alike.
constexpr float kPressedShrink = 6;
constexpr Color kPressedTint{0.92f, 0.9f, 0.94f, 1};

}  // namespace

void Control::Describe(Fields& fields) {
  fields.Optional("interactable", interactable);
  fields.Optional("touchPadding", touchPadding);
  fields.Optional("feedback", feedback);
  fields.Optional("disabledTint", disabledTint);
}

ControlLook Control::Look() const {
  if (!feedback) return {};
  if (!interactable) return {.tint = disabledTint, .gray = true};
  const Vec2 size = GetRect().Size();
  // A button 200 units wide shrinks to 1 - 6 / 200 = 0.97 when fully sunk. The floor of 88 keeps
  // small ones above 0.93.
  const float longerSide = std::max({size.x, size.y, 2 * kSmallestTouchSize});
  return {.scale = 1 - sunk * kPressedShrink / longerSide,
          .drop = sunk * kPressedDrop,
          .tint = Lerp(kWhite, kPressedTint, sunk)};
}

Rect Control::TouchArea(const Rect& area) const {
  const Rect padded = touchPadding.Around(area);
  const Vec2 half = glm::max(padded.Size(), kSmallestTouchSize) / 2.f;
  return Rect::FromCorners(padded.Center() - half, padded.Center() + half);
}

bool Control::Responds() const {
  // Starts at the control's own object, so a group beside it counts too; disabled groups don't.
  for (Ref<SceneObject> object = Object(); object; object = object->Parent()) {
    const Ref<CanvasGroup> group = object->Get<CanvasGroup>();
    if (group && group->IsEnabled() && !group->IsInteractable()) return false;
  }
  return interactable;
}

void Control::OnDisable() {
  // Without this, a control disabled in mid-press would still be sunk when enabled again.
  held = underFinger = false;
  sunk = 0;
}

void Control::OnLateFrame() {
  const float speed = held && underFinger ? 1 / kSinkSeconds : -1 / kRiseSeconds;
  sunk = Clamp01(sunk + speed * Time::UnscaledDelta());
}

}  // namespace modara
