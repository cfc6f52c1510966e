#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace modara {

/// The column's invisible mover. It carries the leader forward at the level's speed and takes the
/// column round path turns; its object is tagged "MoveHelper" and has a collider for the turns'
/// triggers.
class MoveHelper final : public Component {
 public:
  static constexpr const char* kTag = "MoveHelper";

  void Init();
  /// One physics step of travel along its own forward axis, unless it turns or the leader can't go.
  void VerticalMove();
  /// Follows `path` (world points at ground level) and turns a quarter to the left or the right.
  void PlayerTurn(std::vector<Vec3> path, bool left);

  /// Right turns less left turns since the level began.
  int turn = 0;
  bool turning = false;

 private:
  void TurnAnimation(std::vector<Vec3> path);
  void PlaceCameraDuringTurn();

  Tween turnSequence;
};

}  // namespace modara
