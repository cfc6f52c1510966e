/*
 * Looks up the actor above the model once, on creation, and passes her clips' events on to her;
 * without an actor above it the events do nothing.
 */
#include "runner/actors/player_animation_event.h"

#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "runner/actors/player.h"

namespace modara {

void PlayerAnimationEvent::Describe(Fields& fields) {
  fields.Handler("SlipDown", &PlayerAnimationEvent::SlipDown);
  fields.Handler("Stand", &PlayerAnimationEvent::Stand);
}

void PlayerAnimationEvent::OnCreate() { player = Object().GetInParents<Player>(); }

void PlayerAnimationEvent::SlipDown() {
  if (player) player->SlipDown();
}

void PlayerAnimationEvent::Stand() {
  if (player) player->Stand();
}

}  // namespace modara
