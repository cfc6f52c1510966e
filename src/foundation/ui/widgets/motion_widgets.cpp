/*
 * Animates an object's local pose from a rest pose that is recorded first: PopIn runs a single
 * tween at each enabling, IdleMotion computes its swing anew in each frame.
 */
#include "foundation/ui/widgets/motion_widgets.h"

#include <numbers>

#include "engine/base/time.h"
#include "engine/scene/fields.h"
#include "foundation/ui/base_dialog.h"

namespace modara {

void PopIn::Describe(Fields& fields) {
  fields.Optional("from", from);
  fields.Optional("delay", delay);
  fields.Optional("seconds", seconds);
}

// Read once, before OnEnable shrinks the object, so that repeated pops all grow to the same size.
void PopIn::OnCreate() { fullScale = Object().LocalScale(); }

void PopIn::OnEnable() {
  if (Object().GetInParents<BaseDialog>()) return;
  const auto show = [this](float share) { Object().SetLocalScale(fullScale * share); };
  // With a delay the object stays at scale zero until the tween begins.
  show(delay > 0 ? 0 : from);
  pop = TweenValue(*this, from, 1, seconds, show).Ease(Ease::OutBack).Delay(delay).Unscaled();
}

void IdleMotion::Describe(Fields& fields) {
  fields.Optional("spin", spin);
  fields.Optional("pulse", pulse);
  fields.Optional("rock", rock);
  fields.Optional("drift", drift);
  fields.Optional("seconds", seconds);
  fields.Optional("phase", phase);
}

void IdleMotion::OnStart() {
  restScale = Object().LocalScale();
  restAngle = Object().LocalEuler().z;
}

void IdleMotion::OnFrame() {
  time += Time::UnscaledDelta();
  // With phase 0 and 1.4 seconds, the swing peaks at 0.35 s. `seconds` must not be 0, as it
  // divides the time.
  const auto swing = static_cast<float>(std::sin(2 * std::numbers::pi * (time / seconds + phase)));
  SceneObject& object = Object();
  if (pulse != 0) object.SetLocalScale(restScale * (1 + pulse * swing));
  if (spin != 0 || rock != 0) {
    // The remainder keeps the angle small: 90 degrees a second for 5 s gives 90, not 450.
    const auto turned = static_cast<float>(std::fmod(spin * time, 360));
    object.SetLocalEuler({0, 0, restAngle + turned + rock * swing});
  }
  if (drift != Vec2(0)) {
    // As a step from the last offset, so that the object still follows its anchors.
    const Vec2 step = drift * swing - offset;
    offset += step;
    object.SetLocalPosition(object.LocalPosition() + Vec3(step, 0));
  }
}

}  // namespace modara
