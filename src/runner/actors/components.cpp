/*
 * Registers the actors' component classes with ComponentTypes in a single call; a new actor
 * component belongs in this list too.
 */
#include "runner/actors/components.h"

#include "engine/scene/component_types.h"
#include "runner/actors/effect_base.h"
#include "runner/actors/face_hud.h"
#include "runner/actors/player.h"
#include "runner/actors/player_animation_event.h"
#include "runner/actors/player_name_hud.h"

namespace modara {

void AddActorComponents() {
  ComponentTypes::Add<EffectBase, FaceHud, Player, PlayerAnimationEvent, PlayerNameHud>();
}

}  // namespace modara
