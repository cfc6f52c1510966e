#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "runner/pools/prefab_pool.h"

namespace modara {

class Texture;

/// Holds every pool, by the asset id of its template, for the whole run.
class PrefabPoolManager : public Component {
 public:
  static inline Ref<PrefabPoolManager> Instance;

  /// The field "pools" maps the beginning of an asset path to a number of copies. Every template
  /// with an id whose path begins so gets a pool; where several match, the longest counts. The
  /// fields "models" and "clips" name the largest files that the templates are made of.
  void Describe(Fields& fields) override;

  /// Sets the configured pools up. They fill over the next two seconds, so that the launch page
  /// needn't wait for them; one that is asked for sooner fills at once. The models and clips are
  /// read meanwhile on threads of their own, so that no frame of the launch page parses them.
  void Init();
  bool IsFilled() const { return unfilled.empty(); }

  /// Hands out an instance, which the caller places. Null when there is no such pool.
  Ref<PoolPrefabBase> Spawn(int assetId);
  /// The same for a caller that relies on the pool and the type; throws, naming the id, without
  /// them.
  template <class T>
  T& Spawn(int assetId) {
    const Ref<T> instance = Spawn(assetId).As<T>();
    if (!instance) ThrowNoPool(assetId, typeid(T));
    return *instance;
  }

  /// Ignores a null handle, an instance that is already free, and one that has no pool.
  void Despawn(Ref<PoolPrefabBase> inst);

  /// The pictures that copies of that pool's template draw with, in the world or on the UI, so
  /// that they can be read ahead;
  /// with a `part`, only those of the object at that path below it. None for a pool that is yet
  /// to fill, which is left to fill when it is first asked for, nor for an unknown id or part.
  std::vector<const Texture*> PicturesOf(int assetId, std::string_view part = {}) const;

  /// True when the template's `AssetId` was taken and had to be replaced by a fresh key.
  bool CreatePool(PoolPrefabBase& ppb, int poolSize, bool keepAsPrefabSource);
  bool IsInPool(int assetId) const { return Pools.contains(assetId); }
  int GetTotalCount() const;
  int GetUsedCount() const;
  void Purge();
  void Clear();

 protected:
  void OnCreate() override;

 private:
  [[noreturn]] static void ThrowNoPool(int assetId, const std::type_info& type);

  void ReadConfiguration();
  void AddToLists(int key, std::shared_ptr<PrefabPool> pool, std::string name);
  void Fill(int key);
  Routine FillGradually();

  static int HashKeyIndex;

  std::map<std::string, int> counts;
  std::vector<std::string> models;
  std::vector<std::string> clips;
  std::vector<int> PoolKeys;
  std::vector<std::shared_ptr<PrefabPool>> PoolValues;
  std::vector<std::string> PoolInfo;
  std::map<int, std::string> PoolInfoDictionary;
  std::map<int, std::shared_ptr<PrefabPool>> Pools;
  /// The template's path for each pool that is still empty.
  std::map<int, std::string> unfilled;
};

}  // namespace modara
