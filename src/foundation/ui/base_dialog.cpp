/*
 * Plays a pop-in at each opening: the object grows from nothing to 1.08 of its size in 0.2 s, then
 * settles at exactly 1 in 0.1 s.
 */
#include "foundation/ui/base_dialog.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/object_tweens.h"

namespace modara {
namespace {

constexpr float kOvershoot = 1.08f;
constexpr float kGrowSeconds = 0.2f;
constexpr float kSettleSeconds = 0.1f;

}  // namespace

void BaseDialog::OnOpen(const UserData& userData) {
  UGuiForm::OnOpen(userData);
  // An earlier pop-in may still be running and would fight the new one over the scale.
  popIn.Stop();
  Object().SetLocalScale(Vec3(0));
  popIn = Sequence(*this)
              .Then(TweenScale(Object(), kOvershoot, kGrowSeconds))
              .Then(TweenScale(Object(), 1, kSettleSeconds));
}

}  // namespace modara
