/*
 * Registers the animator and the clip player as component types in one call.
 */
#include "engine/animation/components.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/scene/component_types.h"

namespace modara {

void AddAnimationComponents() { ComponentTypes::Add<Animator, ClipPlayer>(); }

}  // namespace modara
