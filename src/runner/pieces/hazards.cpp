/*
 * Handles the road pieces that hinder the leader. Each contact first goes through LeaderOf, so the
 * followers set nothing off. Trash and Banana dirty the column through the GameManager, while
 * Glass and ClampSlipRoad restrict the leader on entry and release her on the way out.
 */
#include "runner/pieces/hazards.h"

#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/scene/fields.h"
#include "engine/tween/object_tweens.h"
#include "foundation/resources/sound_extension.h"
#include "foundation/util/c_utility.h"
#include "runner/actors/effect_base.h"
#include "runner/actors/player.h"
#include "runner/level/game_manager.h"
#include "runner/level/move_helper.h"
#include "runner/pieces/unit_creator.h"
#include "runner/pools/prefab_pool_manager.h"

namespace modara {
namespace {

constexpr int kDirt = 12002;
constexpr float kPeelThrow = 2.5f;
constexpr float kPeelLandY = -1;
constexpr float kPeelJumpHeight = 3;
constexpr float kPeelSeconds = 1;
constexpr float kPeelSpin = 720;
constexpr float kHalfLane = 1.5f;

/// The first component whose size is above 0.001, or 0.
float AxisValue(Vec3 v) {
  for (int i = 0; i < 3; ++i) {
    // The vectors passed in are masked to one axis, so the first component that is not tiny is the
    // coordinate along it.
    if (std::abs(v[i]) > 0.001f) return v[i];
  }
  return 0;
}

}  // namespace

void Trash::OnSpawn(PrefabPoolManager& ppm) {
  TUnit::OnSpawn(ppm);
  m_Effect = UnitCreator::Instance().CreateEffect(kDirt, Object());
  m_Effect->Play();
}

void Trash::OnDeSpawn(PrefabPoolManager& ppm) {
  TUnit::OnDeSpawn(ppm);
  if (m_Effect) PrefabPoolManager::Instance->Despawn(m_Effect);
  // The effect is back in its pool and may serve another piece, so the reference must not outlive
  // this spawn.
  m_Effect = nullptr;
}

void Trash::OnTriggerEnter(Collider& other) {
  if (!LeaderOf(other)) return;
  // The trigger stays on, so entering the same trash again dirties the column again.
  if (const Ref<GameManager> manager = GameManager::Instance) manager->AllBecomeDirty();
  SoundExtension::PlaySound(Random::Range(2030, 2034));
}

void Banana::Describe(Fields& fields) {
  TUnit::Describe(fields);
  fields.Optional("IsTrashCan", IsTrashCan);
}

void Banana::OnTriggerEnter(Collider& other) {
  const Ref<Player> leader = LeaderOf(other);
  const Ref<GameManager> manager = GameManager::Instance;
  if (!leader || !manager) return;
  manager->AllBecomeDirty();
  leader->Slip();
  if (IsTrashCan) {
    DoRecycle();
    return;
  }
  SceneObject& peel = Object();
  Vec3 target = peel.Position() + manager->Left * kPeelThrow;
  // The height is absolute, not relative to the peel: from (1, 0, 20) with Left (-1, 0, 0) the
  // target is (-1.5, -1, 20).
  target.y = kPeelLandY;
  // The jump and the spin run side by side for the same second, so the peel finishes two turns as
  // it lands.
  Sequence(peel)
      .Then(TweenJump(peel, target, kPeelJumpHeight, kPeelSeconds).Ease(Ease::Linear))
      .With(TweenSpin(peel, {0, 0, kPeelSpin}, kPeelSeconds).Ease(Ease::Linear));
}

void Glass::Describe(Fields& fields) {
  ChangeLengthItem::Describe(fields);
  fields.Required("box1", box1);
  fields.Required("box2", box2);
  fields.Required("wall", wall);
}

void Glass::OnSpawn(PrefabPoolManager& ppm) {
  ChangeLengthItem::OnSpawn(ppm);
  boxCollider = Object().Get<BoxCollider>();
  // A glass recycled between its two ends would otherwise start its next run inverted.
  m_entery = false;
}

void Glass::OnChildTriggerEnter(Collider& collision) {
  const Ref<Player> leader = LeaderOf(collision);
  if (!leader) return;
  // Both ends report here, so the flag flips: the first contact gives OnWall(true), the second
  // OnWall(false). This needs exactly one leader contact at each end.
  m_entery = !m_entery;
  leader->OnWall(m_entery);
}

void Glass::ChangeLength() {
  // The ends sit half a length either side of the middle: Length 2 puts them at z 1 and -1, with
  // the wall scaled to 0.5.
  box1->SetLocalPosition({0, 0, Length * 0.5f});
  box2->SetLocalPosition({0, 0, -Length * 0.5f});
  wall->SetLocalScale({1, 1, Length * 0.25f});
  // The length can be set before OnSpawn has looked the collider up.
  if (!boxCollider) boxCollider = Object().Get<BoxCollider>();
  if (boxCollider) {
    boxCollider->SetSize({0.1f, 1.8f, Length});
    // Half the height of 1.8, which rests the box on the piece's origin.
    boxCollider->SetCenter({0, 0.9f, 0});
  }
}

void ClampSlipRoad::Describe(Fields& fields) {
  TUnit::Describe(fields);
  fields.Optional("Width", Width);
}

void ClampSlipRoad::OnSpawn(PrefabPoolManager& ppm) {
  TUnit::OnSpawn(ppm);
  IsEntryRoad = false;
}

Vec2 ClampSlipRoad::LaneRange(Vec3 mover, Vec3 left, Vec3 right) const {
  // Serves as a mask that keeps the sideways coordinate with its world sign. It expects left and
  // right to be opposite and to lie along a world axis.
  const Vec3 axis = glm::abs(right);
  const Vec3 h = mover * axis;
  const float low = AxisValue(h + left * kHalfLane);
  const float high = AxisValue(h + right * kHalfLane);
  const float s = AxisValue(Object().Position() * axis);
  // Maps the piece's place between the lane edges to -1.5 to 1.5. With the mover at x 0, the piece
  // at 0.5 and right along +x, u is 0.5 and Width 1 gives 0 to 1. With right along -x, high - low
  // is negative, u is -0.5 and the range is -1 to 0.
  const float u = (s - low) / (high - low) * (2 * kHalfLane) - kHalfLane;
  const float a = u - Width / 2;
  const float b = u + Width / 2;
  return {std::min(a, b), std::max(a, b)};
}

void ClampSlipRoad::TriggerEnter(Collider& collision) {
  const Ref<Player> leader = LeaderOf(collision);
  const Ref<GameManager> manager = GameManager::Instance;
  if (!leader || !manager) return;
  // Worked out once on entry from the mover's place at that moment, and in force until TriggerExit
  // resets it.
  leader->SetMaxWidthCanGo(
      LaneRange(manager->Helper().Object().Position(), manager->Left, manager->Right));
}

void ClampSlipRoad::TriggerExit(Collider& collision) {
  if (const Ref<Player> leader = LeaderOf(collision)) leader->ResetRange();
}

}  // namespace modara
