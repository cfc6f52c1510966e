#pragma once

#include <string>
#include <vector>

#include "foundation/data/game_types.h"
#include "runner/level/level_confg.h"
#include "runner/pieces/t_unit.h"

namespace modara {

class BoxCollider;
class EffectBase;
class FlatClothes;
class Text;

/// One of a pair of clothes gates. The first of the two that the leader walks through dresses
/// the column in its clothes, and both go.
class Gate final : public TUnit {
 public:
  /// The second pair of a level shows an interstitial from this stored level on.
  static constexpr int kFirstLevelWithAd = 3;
  static constexpr int kGateWithAd = 2;
  /// The item id that a gate with no pick-ups passes on.
  static constexpr int kNoItem = -1000;

  void Describe(Fields& fields) override;
  void OnInit(PrefabPoolManager& ppm) override;
  void OnSpawn(PrefabPoolManager& ppm) override;
  void OnDeSpawn(PrefabPoolManager& ppm) override;

  /// After every pick-up of the level exists.
  void SetClothes(const GateData& gate);
  void ChangeClothes();
  bool ColliderOn() const;
  void SetColliderOn(bool on);
  const std::vector<Ref<FlatClothes>>& ContainClothes() const { return m_containClothes; }

  ClothesCleanType clothesCleanType = ClothesCleanType::Normal;
  std::string GateName;
  ClothesType clothesType = ClothesType::Suit;

 protected:
  void OnTriggerEnter(Collider& other) override;

 private:
  void ShowOneOnTheGate();

  std::vector<int> m_clothesOfIndexs;
  std::vector<Ref<FlatClothes>> m_containClothes;
  Ref<EffectBase> m_Effect;
  Ref<BoxCollider> m_boxCollider;
  Ref<Text> m_textLabel;
  GateData m_gateData;
};

}  // namespace modara
