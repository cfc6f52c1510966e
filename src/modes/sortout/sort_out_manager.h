#pragma once

#include <vector>

#include "flow/game_base_manager.h"
#include "runner/input/input_listener.h"

namespace modara {

class Camera;
class OtherGameUI;
class PrefabPoolManager;
class SuitCase;
class SuitcastClothes;
class SuitcastPosition;

/// The sort-out mode: four suitcases on random stands, at least twelve pieces dealt into them, the
/// lids open, and a tap picks one piece. It has no rules beyond that, so it is never won.
class SortOutManager final : public GameBaseManager, public InputListener {
 public:
  static inline Ref<SortOutManager> Instance;
  static constexpr int kLeastPieces = 12;
  static constexpr int kClothesAssetId = 71001;

  void Describe(Fields& fields) override;

  /// Gives the last layout back to the pools and lays out another.
  void SwitchLevel() override;
  /// Deals the pieces and opens the lids.
  void WhenOpenSuitcast();
  /// Gives everything back to the pools and stops listening; the scene is going.
  void ClearRes();

  void OnMouseDown() override;
  void OnMouseUp() override;

  /// Set by the procedure once form 10100 has opened.
  Ref<modara::OtherGameUI> OtherGameUI;

  const std::vector<Ref<SuitCase>>& SuitCases() const { return m_useSuitCases; }
  const std::vector<Ref<SuitcastClothes>>& Pieces() const { return m_allClothes; }
  const std::vector<Ref<SuitcastPosition>>& Slots() const { return m_allClothesPos; }
  Ref<SuitcastClothes> Selected() const { return m_selectClothes; }
  bool HasStarted() const { return m_gameStart; }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  void GiveBack();

  std::vector<int> SUIT_ASSETID{70001, 70002, 70003, 70004};
  std::vector<Ref<SceneObject>> SuitCastPos;
  Ref<modara::Camera> Camera;
  Ref<PrefabPoolManager> m_poolManager;
  std::vector<Ref<SuitCase>> m_useSuitCases;
  std::vector<Ref<SuitcastClothes>> m_allClothes;
  std::vector<Ref<SuitcastPosition>> m_allClothesPos;
  bool m_gameStart = false;
  Ref<SuitcastClothes> m_selectClothes;
  Timer dealing;
};

}  // namespace modara
