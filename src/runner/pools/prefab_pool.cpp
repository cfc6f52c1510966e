/*
 * Keeps the copies of one template in two lists: New moves a copy from Free to Used and Delete
 * moves it back. MakeCopy serves both the first filling and a pool that has run dry. The spawn and
 * despawn hooks run on each such move, the init hook once per copy.
 */
#include "runner/pools/prefab_pool.h"

#include "engine/base/error.h"
#include "engine/scene/templates.h"
#include "runner/pools/prefab_pool_manager.h"

namespace modara {

bool PrefabPool::Initialize(Ref<PoolPrefabBase> ppb, int count, SceneObject& root,
                            PrefabPoolManager& ppm, bool keepAsPrefabSource) {
  // Set before the loop, because MakeCopy instantiates from this member.
  PrefabSource = ppb;
  if (!ppb) return false;
  Free.clear();
  Used.clear();
  for (int i = 0; i < count; ++i) Free.push_back(MakeCopy(root, ppm));
  if (keepAsPrefabSource) ppb->Object().SetParent(root);
  return true;
}

Ref<PoolPrefabBase> PrefabPool::MakeCopy(Ref<SceneObject> parent, PrefabPoolManager& ppm) const {
  PoolPrefabBase& copy = Instantiate(*PrefabSource, parent);
  copy.OnInit(ppm);
  return copy;
}

Ref<PoolPrefabBase> PrefabPool::New(PrefabPoolManager& ppm) {
  Ref<PoolPrefabBase> instance;
  if (Free.empty()) {
    if (!PrefabSource) throw Error("Pool PrefabSource is null");
    // A copy made on demand starts beside the manager's object and moves under the root only when
    // Delete takes it back.
    instance = MakeCopy(ppm.Object().Parent(), ppm);
  } else {
    instance = Free.back();
    Free.pop_back();
  }
  if (!instance) throw Error("Pool instance is null: {}", ToString());
  Used.push_back(instance);
  instance->OnSpawn(ppm);
  return instance;
}

void PrefabPool::Delete(PoolPrefabBase& inst, PrefabPoolManager& ppm, SceneObject& root) {
  // Taken off the list first, so that a hook that gives it back again is ignored too.
  if (std::erase(Used, Ref(inst)) == 0) return;
  inst.OnDeSpawn(ppm);
  Free.emplace_back(inst);
  inst.Object().SetParent(root);
}

void PrefabPool::Purge() {
  // The list is emptied before the first copy is destroyed, so FreeCount is already 0 meanwhile.
  for (const Ref<PoolPrefabBase>& instance : std::exchange(Free, {})) {
    if (instance) instance->Object().Destroy();
  }
}

std::string PrefabPool::ToString() const {
  // Three free and two used copies of "Coin" read "Coin T5-U2:F3".
  return fmt::format("{} T{}-U{}:F{}", PrefabSource ? PrefabSource->Object().Name() : "",
                     TotalCount(), UsedCount(), FreeCount());
}

}  // namespace modara
