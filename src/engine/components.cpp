/*
 * Makes component types known by calling one function for each engine module: tween, physics,
 * animation, render, then UI.
 */
#include "engine/components.h"

#include "engine/animation/components.h"
#include "engine/physics/components.h"
#include "engine/render/components.h"
#include "engine/tween/components.h"
#include "engine/ui/components.h"

namespace modara {

void AddEngineComponents() {
  AddTweenComponents();
  AddPhysicsComponents();
  AddAnimationComponents();
  AddRenderComponents();
  AddUiComponents();
}

}  // namespace modara
