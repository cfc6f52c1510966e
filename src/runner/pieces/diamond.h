#pragma once

#include "engine/tween/tween.h"
#include "runner/pieces/t_unit.h"

namespace modara {

/// A gem on the road: any girl of the column collects it, for 5 diamonds.
class Diamond final : public TUnit {
 public:
  static constexpr int kWorth = 5;

  void OnSpawn(PrefabPoolManager& ppm) override;
  void OnDeSpawn(PrefabPoolManager& ppm) override;

  /// From the layout; collecting counts `kWorth` whatever it says.
  int diamond = 10;

 protected:
  void OnTriggerEnter(Collider& other) override;

 private:
  Tween Tweener;
};

}  // namespace modara
