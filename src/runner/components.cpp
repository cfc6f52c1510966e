/*
 * Registers the runner's component types, the pool types and UIIgnoreRaycase directly and the rest
 * through the functions of the main form, level and actor folders.
 */
#include "runner/components.h"

#include "engine/scene/component_types.h"
#include "runner/actors/components.h"
#include "runner/input/easy_input.h"
#include "runner/level/components.h"
#include "runner/main_form/components.h"
#include "runner/pools/auto_destroy.h"
#include "runner/pools/prefab_pool_manager.h"

namespace modara {

void AddRunnerComponents() {
  ComponentTypes::Add<ActivatablePoolPrefabBase, AutoDestroy, PoolPrefabBase, PrefabPoolManager>();
  ComponentTypes::Add<UIIgnoreRaycase>();
  AddMainFormComponents();
  AddLevelComponents();
  AddActorComponents();
}

}  // namespace modara
