#pragma once

#include "engine/base/ref.h"
#include "foundation/util/singleton.h"

namespace modara {

class EffectBase;
class GameManager;
class PrefabPoolManager;
class SceneObject;
class TUnit;
struct PoolTransform;

/// Makes level pieces from layout records: takes one from the pools, places it, gives it what its
/// kind of record holds and hands it to the level controller.
class UnitCreator : public Singleton<UnitCreator> {
 public:
  /// Null when the record's id has no pool. A template that is not a `TUnit`, or a diamond, clothes
  /// or gate record on a template of another kind, is a `ContentError` naming the id.
  Ref<TUnit> CreateUnit(const PoolTransform& config, Ref<SceneObject> parent);
  /// An effect at the origin of `parent` (or of the world); the caller plays it. An id without a
  /// pool, or a template that is no effect, is a `ContentError`.
  EffectBase& CreateEffect(int assetId, Ref<SceneObject> parent);

  /// The controller registers itself here.
  Ref<GameManager> Manager;
  /// The developer panel's switch; effects are made either way.
  bool HasEffect = true;
};

}  // namespace modara
