/*
 * Sends the object on one jump with a spin when a collider on the player layer that also carries a
 * Player enters its trigger.
 */
#include "modes/story/banana_for_special.h"

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/object_tweens.h"
#include "foundation/constant.h"
#include "runner/actors/player.h"

namespace modara {

void BananaForSpecial::OnTriggerEnter(Collider& other) {
  const SceneObject& body = other.Object();
  if (body.GetLayer() != Constant::Layer::PlayerLayerId() || !body.Get<Player>()) return;
  // Further contacts during the flight are ignored; they would otherwise start a second, competing
  // jump.
  if (flight.IsPlaying()) return;
  flight =
      Sequence(*this)
          .Then(TweenLocalJump(Object(), kLandsAt, kJumpHeight, kFlightSeconds).Ease(Ease::Linear))
          .With(TweenLocalSpin(Object(), kSpin, kFlightSeconds).Ease(Ease::Linear));
}

}  // namespace modara
