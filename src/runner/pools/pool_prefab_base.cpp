/*
 * Hands a pooled object back to the manager when an ancestor is destroyed, and gives the
 * activatable kind its hooks, which switch the object off until it is spawned.
 */
#include "runner/pools/pool_prefab_base.h"

#include "engine/core/engine.h"
#include "engine/scene/fields.h"
#include "runner/pools/prefab_pool_manager.h"

namespace modara {

void PoolPrefabBase::Describe(Fields& fields) {
  fields.Optional("AssetId", AssetId);
  fields.Optional("PoolCount", PoolCount);
}

void PoolPrefabBase::OnAncestorDestroying() {
  // Without a manager, or during shutdown, there is no pool worth returning to.
  if (PrefabPoolManager::Instance && !Engine::Current().IsShuttingDown()) {
    PrefabPoolManager::Instance->Despawn(this);
  }
}

void ActivatablePoolPrefabBase::OnInit(PrefabPoolManager&) { Object().SetActive(false); }
void ActivatablePoolPrefabBase::OnSpawn(PrefabPoolManager&) { Object().SetActive(true); }
void ActivatablePoolPrefabBase::OnDeSpawn(PrefabPoolManager&) { Object().SetActive(false); }

}  // namespace modara
