#pragma once

#include <string>
#include <vector>

#include "runner/pools/pool_prefab_base.h"

namespace modara {

/// The copies of one template. Each is either free or used; the last one given back is the first
/// handed out. The pool grows by one whenever it runs dry, and never shrinks by itself.
class PrefabPool {
 public:
  /// Makes `count` free copies under `root`. False, with nothing made, when there is no template.
  bool Initialize(Ref<PoolPrefabBase> ppb, int count, SceneObject& root, PrefabPoolManager& ppm,
                  bool keepAsPrefabSource);
  bool Initialize(SceneObject& root, PrefabPoolManager& ppm, bool keepAsPrefabSource) {
    return Initialize(PrefabSource, Count, root, ppm, keepAsPrefabSource);
  }

  Ref<PoolPrefabBase> New(PrefabPoolManager& ppm);
  /// Does nothing for an instance that isn't handed out.
  void Delete(PoolPrefabBase& inst, PrefabPoolManager& ppm, SceneObject& root);
  /// Destroys the free instances.
  void Purge();

  int FreeCount() const { return static_cast<int>(Free.size()); }
  int UsedCount() const { return static_cast<int>(Used.size()); }
  int TotalCount() const { return FreeCount() + UsedCount(); }
  std::string ToString() const;

  Ref<PoolPrefabBase> PrefabSource;
  int Count = 10;

 private:
  Ref<PoolPrefabBase> MakeCopy(Ref<SceneObject> parent, PrefabPoolManager& ppm) const;

  std::vector<Ref<PoolPrefabBase>> Free;
  std::vector<Ref<PoolPrefabBase>> Used;
};

}  // namespace modara
