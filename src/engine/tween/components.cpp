/*
 * Registers `PathTween` as a component type.
 */
#include "engine/tween/components.h"

#include "engine/scene/component_types.h"
#include "engine/tween/path_tween.h"

namespace modara {

void AddTweenComponents() { ComponentTypes::Add<PathTween>(); }

}  // namespace modara
