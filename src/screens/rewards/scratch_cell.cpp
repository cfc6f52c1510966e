/*
 * Shows one symbol with its winning mark, and a guiding hand that loops along a route. `SetInfo`
 * hides the mark and stores whether the cell wins; `FadeOut` reads that flag later, so it has to
 * come after. The hand's loop runs from `Show` until `Hide` stops it.
 */
#include "screens/rewards/scratch_cell.h"

#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/object_tweens.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_tweens.h"

namespace modara {
namespace {

constexpr float kMarkSeconds = 0.1f;
constexpr float kHandFadeSeconds = 0.5f;
constexpr float kHandRouteSeconds = 3;

}  // namespace

void ScratchCell::Describe(Fields& fields) {
  fields.Required("icon", icon);
  fields.Required("selected", selected);
}

void ScratchCell::SetInfo(Sprite sprite, bool winning) {
  icon->SetSprite(std::move(sprite));
  selectedFlag = winning;
  // The fade of an earlier deal may still be running, so it is stopped before the mark is hidden.
  fade.Stop();
  selected->Object().SetActive(false);
}

void ScratchCell::FadeOut() {
  selected->Object().SetActive(selectedFlag);
  if (!selectedFlag) return;
  selected->SetAlpha(0);
  fade = TweenAlpha(*selected, 1, kMarkSeconds).Unscaled();
}

void ScratchGuideHand::Describe(Fields& fields) { fields.Required("paths", paths); }

void ScratchGuideHand::OnCreate() { handImage = Object().Get<UiImage>(); }

void ScratchGuideHand::Show(const SceneObject& position) {
  // A repeated call replaces the running loop, so two sequences never drive the same hand.
  sequence.Stop();
  Object().SetPosition(position.Position());
  std::vector<Vec3> route;
  for (const Ref<SceneObject>& point : paths) route.push_back(point->Position());
  Object().SetActive(true);
  handImage->SetColor(kWhite.WithAlpha(0));
  sequence = Sequence(*this)
                 .Then(TweenAlpha(*handImage, 1, kHandFadeSeconds))
                 .Then(TweenAlong(Object(), route, kHandRouteSeconds).Ease(Ease::Linear))
                 .Then(TweenAlpha(*handImage, 1, kHandFadeSeconds))
                 .Loop();
  isShowing = true;
}

void ScratchGuideHand::Hide() {
  if (!isShowing) return;
  isShowing = false;
  sequence.Stop();
  Object().SetActive(false);
}

}  // namespace modara
