/*
 * Moves the column's mover in two modes that `turning` keeps apart. `VerticalMove` steps it
 * straight ahead, while `PlayerTurn` hands it to a tween sequence that follows the path, brings
 * the followers and the camera along on its updates, and gives control back when it completes.
 */
#include "runner/level/move_helper.h"

#include "engine/base/time.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/object_tweens.h"
#include "runner/actors/player.h"
#include "runner/level/game_manager.h"

namespace modara {
namespace {

/// A turn takes the column this far at the level's speed.
constexpr float kTurnDistance = 7;
constexpr float kQuarter = 90;

}  // namespace

void MoveHelper::Init() {
  turnSequence.Stop();
  turning = false;
  turn = 0;
}

void MoveHelper::VerticalMove() {
  if (turning) return;
  const Ref<GameManager> manager = GameManager::Instance;
  if (!manager) return;
  const Ref<Player> leader = manager->FirstPlayer();
  if (!leader || !leader->CanOperate() || leader->IsSlip()) return;
  SceneObject& mover = Object();
  mover.SetPosition(mover.Position() + mover.Forward() * (manager->SpeedRate * Time::kStep));
}

void MoveHelper::PlayerTurn(std::vector<Vec3> path, bool left) {
  // Counted before the animation, which takes its heading from the new total: right, right, left
  // gives 1, so 90 degrees.
  turn += left ? -1 : 1;
  TurnAnimation(std::move(path));
}

void MoveHelper::TurnAnimation(std::vector<Vec3> path) {
  turnSequence.Stop();
  const Ref<GameManager> manager = GameManager::Instance;
  // At a speed of 3.5 the turn lasts 7 / 3.5 = 2 seconds, whatever the real length of the path.
  const float seconds = kTurnDistance / (manager ? manager->SpeedRate : GameManager::kDefaultSpeed);
  const Vec3 heading{0, static_cast<float>(turn) * kQuarter, 0};
  turnSequence = Sequence(*this)
                     .Then(TweenAlong(Object(), std::move(path), seconds).Ease(Ease::Linear))
                     .With(TweenLocalRotate(Object(), heading, seconds).Ease(Ease::InOutCubic))
                     .OnUpdate([this] { PlaceCameraDuringTurn(); })
                     .OnComplete([this, heading] {
                       turning = false;
                       // Sets the exact heading, since later steps go along the mover's forward
                       // axis and a small error would add up sideways.
                       Object().SetLocalEuler(heading);
                     });
  turning = true;
}

void MoveHelper::PlaceCameraDuringTurn() {
  const Ref<GameManager> manager = GameManager::Instance;
  if (!manager || !manager->FirstPlayer()) return;
  const Ref<Player> leader = manager->FirstPlayer();
  for (const Ref<Player>& player : manager->Players()) {
    // The leader is left out, as the mover carries it.
    if (player && player != leader) player->VerticalMove();
  }
  manager->PlaceRunCamera(Object().Position(), Object().Position());
}

}  // namespace modara
