/*
 * Animates the hint for starting a level: the text pulses while the hand swings sideways, both set
 * going once on creation.
 */
#include "runner/main_form/swipe_guide_ui.h"

#include "engine/scene/fields.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_tweens.h"

namespace modara {
namespace {

constexpr float kPulseScale = 1.1f;
constexpr float kSwingSeconds = 1.5f;
constexpr float kHandRight = 60;
constexpr float kHandLeft = -47;

}  // namespace

Tween PulseHint(SceneObject& hint) { return TweenScale(hint, kPulseScale, kSwingSeconds).Yoyo(); }

void SwipeGuideUI::Describe(Fields& fields) {
  fields.Required("text", text);
  fields.Required("hand", hand);
}

void SwipeGuideUI::OnCreate() {
  PulseHint(text->Object());
  // Swelling and shrinking take 1.5 s each, as do the hand's two swings, so both have a round of 3
  // s and stay in step.
  Sequence(*this)
      .Then(TweenAnchoredMove(*hand, Axis::X, kHandRight, kSwingSeconds).Ease(Ease::InOutSine))
      .Then(TweenAnchoredMove(*hand, Axis::X, kHandLeft, kSwingSeconds).Ease(Ease::InOutSine))
      .Loop();
}

}  // namespace modara
