/*
 * Ends the run when the leader reaches the finish, and supplies the turning table and the length
 * setting that other pieces build on.
 */
#include "runner/pieces/level_pieces.h"

#include "engine/scene/fields.h"
#include "engine/tween/object_tweens.h"
#include "runner/actors/player.h"
#include "runner/level/game_manager.h"

namespace modara {
namespace {

constexpr float kTableTurnSeconds = 9;

}  // namespace

void LastStage::OnTriggerEnter(Collider& other) {
  if (!LeaderOf(other)) return;
  if (const Ref<GameManager> manager = GameManager::Instance)
    manager->LevelEnd(Object().Position());
}

void RotatingTable::Describe(Fields& fields) {
  TUnit::Describe(fields);
  fields.Required("rotateRoot", rotateRoot);
  fields.Optional("radius", radius);
}

void RotatingTable::OnInit(PrefabPoolManager& ppm) {
  TUnit::OnInit(ppm);
  // Started once per pooled object, not per spawn. A full turn at constant speed makes the loop
  // seamless.
  spin = TweenSpin(*rotateRoot, {0, 360, 0}, kTableTurnSeconds).Ease(Ease::Linear).Loop();
}

bool RotatingTable::CheckInside(Vec3 item) const {
  const Vec3 centre = Object().Position();
  // Height is ignored, and a point exactly on the rim counts as outside.
  return glm::length(Vec2{item.x - centre.x, item.z - centre.z}) < radius;
}

void ChangeLengthItem::Describe(Fields& fields) {
  TUnit::Describe(fields);
  fields.Optional("Length", Length);
}

}  // namespace modara
