#pragma once

#include "engine/base/math.h"
#include "runner/pieces/level_pieces.h"
#include "runner/pieces/t_unit.h"

namespace modara {

class BoxCollider;
class EffectBase;

/// Rubbish on the road: the leader walking into it dirties the whole column. It stays.
class Trash final : public TUnit {
 public:
  void OnSpawn(PrefabPoolManager& ppm) override;
  void OnDeSpawn(PrefabPoolManager& ppm) override;

 protected:
  void OnTriggerEnter(Collider& other) override;

 private:
  Ref<EffectBase> m_Effect;
};

/// A peel, or a trash can: dirties the column and makes the leader slip. A can goes, a peel flies
/// off the road.
class Banana final : public TUnit {
 public:
  void Describe(Fields& fields) override;

  bool IsTrashCan = false;

 protected:
  void OnTriggerEnter(Collider& other) override;
};

/// A glass wall along the road. Between its two end triggers the leader keeps to her side.
class Glass final : public ChangeLengthItem {
 public:
  void Describe(Fields& fields) override;
  void OnSpawn(PrefabPoolManager& ppm) override;
  void OnChildTriggerEnter(Collider& collision) override;
  void ChangeLength() override;

  bool m_entery = false;
  Ref<SceneObject> box1;
  Ref<SceneObject> box2;
  Ref<SceneObject> wall;

 private:
  Ref<BoxCollider> boxCollider;
};

/// A stretch where the road narrows to a lane of `Width`; the leader keeps to it while she is on
/// it.
class ClampSlipRoad final : public TUnit {
 public:
  void Describe(Fields& fields) override;
  void OnSpawn(PrefabPoolManager& ppm) override;
  void TriggerEnter(Collider& collision) override;
  void TriggerExit(Collider& collision) override;
  /// The lane's range in the leader's sideways coordinates, for a mover at `mover`.
  Vec2 LaneRange(Vec3 mover, Vec3 left, Vec3 right) const;

  float Width = 1;
  bool IsEntryRoad = false;
};

}  // namespace modara
