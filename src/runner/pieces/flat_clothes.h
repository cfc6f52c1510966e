#pragma once

#include "engine/base/math.h"
#include "engine/tween/tween.h"
#include "foundation/data/game_types.h"
#include "runner/level/level_confg.h"
#include "runner/pieces/t_unit.h"

namespace modara {

class BoxCollider;
class EffectBase;

/// Clothes on the road. The leader picks them up: a suit dresses her alone and passes the lead on,
/// any other piece dresses the whole column. A gate's pick-ups hang in the gate instead.
class FlatClothes final : public TUnit {
 public:
  /// World x between which a sliding pick-up goes to and fro.
  static constexpr Vec2 RoadRange{-1.2f, 1.2f};

  void Describe(Fields& fields) override;
  void OnInit(PrefabPoolManager& ppm) override;
  void OnSpawn(PrefabPoolManager& ppm) override;
  void OnDeSpawn(PrefabPoolManager& ppm) override;
  void OnUpdate(float delta) override;

  void SetClothesData(const FlatClothesData& flat);
  void PlayEffect();
  bool EnableCollider() const;
  void SetEnableCollider(bool on);

  ClothesCleanType clothesCleanType = ClothesCleanType::Normal;
  bool Moveable = false;
  /// Set on the template.
  ClothesType clothesType = ClothesType::Suit;
  FlatClothesData flatClothesData;
  bool IsRight = false;
  Vec3 speed{1, 0, 0};

 protected:
  void OnTriggerEnter(Collider& other) override;

 private:
  Ref<EffectBase> m_Effect;
  Tween Tweener;
  Ref<BoxCollider> m_boxCollider;
};

/// Plays one of the sounds of a quality.
void PlayCleanTypeSound(ClothesCleanType type);
/// Starts a piece's endless turn about the world's y axis, once every 6 s.
Tween SpinForever(SceneObject& object);

}  // namespace modara
