/*
 * Carries a runner girl from the pool through the column and back. The pool calls OnInit, OnSpawn
 * and OnDeSpawn; Init dresses and poses her for one use, and ResetSquence links her to her
 * neighbours. VerticalMove takes the first girl forward at the level's speed and draws the others
 * towards a point behind frontPlayer, while SetDragPosition shifts a girl sideways within
 * maxWidthCanGo. Motions reach the animators as integers and triggers, and isSlip and canOperate
 * hold back both kinds of movement.
 */
#include "runner/actors/player.h"

#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "foundation/data/proxies/user_proxy.h"
#include "foundation/ui/ugui_form.h"
#include "foundation/ui/ui_extension.h"
#include "foundation/util/c_utility.h"
#include "foundation/util/event_manager.h"
#include "runner/actors/effect_base.h"
#include "runner/actors/player_name_hud.h"
#include "runner/ending/level_helper.h"
#include "runner/input/easy_input.h"
#include "runner/level/game_manager.h"
#include "runner/level/move_helper.h"
#include "runner/pieces/unit_creator.h"
#include "runner/pools/prefab_pool_manager.h"

namespace modara {
namespace {

constexpr int kBadClothesEffect = 12002;
constexpr Vec3 kNameTagOffset{0, 1.9f, 0};
constexpr float kFollowGain = 5;
constexpr float kTurnGain = 5;
constexpr float kDragShiftGain = 50;
constexpr float kDragYawGain = 20;
constexpr float kDragYawDegrees = 100;
/// How far a wall leaves the actor from the middle of the road.
constexpr float kWallMargin = 0.15f;
constexpr int kTurnRight = 2;
constexpr float kStagger = 0.3f;
/// Longer than any column, in case the links ever form a ring.
constexpr int kLongestColumn = 8;

}  // namespace

void Player::Describe(Fields& fields) {
  ActivatablePoolPrefabBase::Describe(fields);
  fields.Optional("IsBoss", IsBoss);
  fields.Optional("badClothesOffset", badClothesOffset);
}

void Player::OnInit(PrefabPoolManager& ppm) {
  ActivatablePoolPrefabBase::OnInit(ppm);
  animators = Object().GetAllInChildren<Animator>(Inactive::Include);
  m_rigibody = Object().Get<RigidBody>();
  m_collider = Object().Get<Collider>();
  // The drag listener is whichever component of hers hears the finger.
  for (int i = 0; i < Object().ComponentCount() && !dragWithMouse; ++i) {
    dragWithMouse = Ref<Component>(Object().ComponentAt(i)).As<InputListener>();
  }
  // Added once per object, so girls resting in the pool hear the event too; the handler passes
  // over those without a name tag.
  EventManager::Instance().AddEventListener(Constant::Event::PlayerNameRefresh,
                                            {*this, &Player::PlayerNameRefresh});
}

void Player::OnSpawn(PrefabPoolManager& ppm) {
  ActivatablePoolPrefabBase::OnSpawn(ppm);
  // The range of the last use still holds here, so a wall can leave her off the middle.
  SetSlipX(0);
  ResetRange();
  SetUseGravity(true);
}

void Player::OnDeSpawn(PrefabPoolManager& ppm) {
  // The effect is a pooled object of its own and has to go back separately.
  if (clothesEffect) ppm.Despawn(clothesEffect);
  clothesEffect = nullptr;
  ActivatablePoolPrefabBase::OnDeSpawn(ppm);
  currentSuitId = -1;
  CancelPlayerName();
  UseParts.clear();
  // Otherwise the input would keep a listener whose girl lies in the pool.
  if (m_register) SetRegister(false);
  // A pooled girl comes back for another column, where she may not lead.
  ResetSquence(false, nullptr, nullptr);
  canOperate = true;
  // The helper can be gone before the girls are. Its links are cleared only where they point to
  // her, so another girl's place is kept.
  if (LevelHelper::HasInstance()) {
    LevelHelper& helper = LevelHelper::Instance();
    if (helper.firstPlayer().Get() == this) helper.SetFirstPlayer(nullptr);
    if (helper.lastPlayer.Get() == this) helper.lastPlayer = nullptr;
  }
}

void Player::Init(const DRPlayer& dRPlayer, int playerIdx, bool needHud, bool randomPose) {
  // Only the address is kept, so the row must outlive this use of her.
  m_DRPlayer = &dRPlayer;
  ChangeSuit(dRPlayer.Clothes_Item);
  ChangeBody(dRPlayer.Body);
  ChangeSkin(dRPlayer.SkinColor);
  ChangeEyebrowShape(dRPlayer.EyeBrow);

  // Matches no pose, so the first draw is free.
  lastGoodPoseId = -1;
  isDirty = true;
  isSlip = false;
  Object().SetRotation(kNoRotation);

  // Without a random pose she is put back to idle and no level is needed. The other two branches
  // read the current level row, so they need a live GameManager.
  if (!randomPose) {
    ResetBonesPosition();
  } else if (GameManager::Instance->CurrentDRLevel().InitAnimationState == 0) {
    ChangeState(PlayerMotion::pose);
    // ChangeState returns early if she was already posing, so a pose is drawn here in either case.
    RandomPose();
    SetTriggers(ChangePoseAnimatorName);
  } else {
    SetIntegers(PlayerAnimatorName, static_cast<int>(PlayerMotion::idle));
    SetTriggers(TriggerInitStateName);
  }

  Object().SetActive(true);
  // Undoes a freezeRotation left from before, which also makes her collider solid again.
  unfreezeRotation();

  if (needHud) {
    // A second Init in the same use would otherwise lose the old tag without returning it to the
    // pool.
    CancelPlayerName();
    PlayerNameHud& hud = PrefabPoolManager::Instance->Spawn<PlayerNameHud>(PlayerNameHud::kAssetId);
    hud.SetOffset(kNameTagOffset);
    const Ref<UGuiForm> mainForm = UIExtension::GetUIForm(UIFormType::UIMainForm);
    hud.SetTarget(Object(), mainForm ? Ref<UiRect>(UiRect::Of(mainForm->Object())) : nullptr);
    hud.SetPlayerInfo(playerIdx);
    m_playerNameHud = hud;
    // Kept so that PlayerNameRefresh can fill the tag again.
    PlayerIndex = playerIdx;
  }
}

// Motions

void Player::SetIntegers(std::string_view name, int value) {
  for (const Ref<Animator>& animator : animators) {
    if (animator) animator->SetInteger(name, value);
  }
}

void Player::SetTriggers(std::string_view name) {
  for (const Ref<Animator>& animator : animators) {
    if (animator) animator->SetTrigger(name);
  }
}

void Player::ChangeState(PlayerMotion motion) {
  // Repeating the current motion does nothing, so a posing girl keeps her pose.
  if (motion == currentMotion) return;
  currentMotion = motion;
  if (motion == PlayerMotion::pose) RandomPose();
  SetIntegers(PlayerAnimatorName, static_cast<int>(motion));
}

void Player::RandomPose() {
  int pose = Random::Range(0, max_pose);
  // Never the same pose twice in a row: a 2 drawn after a 2 becomes 3, and the last index wraps
  // round to 0.
  if (pose == lastGoodPoseId) pose = (pose + 1) % max_pose;
  lastGoodPoseId = pose;
  SetIntegers(GoodClothesAnimatorName, pose);
}

void Player::ChangePoseAfter(int time, float delay, std::function<void()> finish) {
  StartRoutine(CoChangePoseAfter(time, delay, std::move(finish)));
}

Routine Player::CoChangePoseAfter(int time, float delay, std::function<void()> finish) {
  // The delay comes before the first pose and again after each one: with time 2 and delay 0.5 the
  // poses change at 0.5 and 1.0 seconds, and finish runs at 1.5. With time 0 finish runs after a
  // single delay.
  co_await Seconds(delay);
  for (int round = 0; round < time; ++round) {
    RandomPose();
    SetTriggers(ChangePoseAnimatorName);
    co_await Seconds(delay);
  }
  if (finish) finish();
}

void Player::ChangeStateToZuhePose(int index, int randomIndex) {
  // Set directly, not through ChangeState, so that a new index takes effect even when she is
  // already in this motion. The pose numbers go in before the motion that uses them.
  currentMotion = PlayerMotion::zuhePose;
  SetIntegers(ZuhePoseIdAnimatorName, randomIndex);
  SetIntegers(ZuhePoseIndexAnimatorName, index);
  SetIntegers(PlayerAnimatorName, static_cast<int>(PlayerMotion::zuhePose));
}

void Player::ChangeStateToPlot(int plotMotion) {
  currentMotion = PlayerMotion::plot;
  SetIntegers(PlotTypeAnimationName, plotMotion);
  SetIntegers(PlayerAnimatorName, static_cast<int>(PlayerMotion::plot));
}

void Player::ResetBonesPosition() {
  SetIntegers(PlayerAnimatorName, static_cast<int>(PlayerMotion::idle));
  SetTriggers(ResetAnimationAnimatorName);
  currentMotion = PlayerMotion::idle;
}

void Player::ExitInitWalk() { SetTriggers(ExitInitWalkName); }

void Player::Slip() {
  // From here VerticalMove and SetDragPosition leave her where she is; Init clears the flag.
  isSlip = true;
  SetTriggers(SlipTriggerAnimatorName);
}

void Player::SlipDown() {
  if (backPlayer) backPlayer->Slip();
}

void Player::ShowClothesEffect(ClothesCleanType clothesCleanType) {
  // Returned first, so she carries one effect at most, even when bad clothes follow bad clothes.
  if (clothesEffect) PrefabPoolManager::Instance->Despawn(clothesEffect);
  clothesEffect = nullptr;
  if (clothesCleanType != ClothesCleanType::Bad) {
    isDirty = false;
    return;
  }
  isDirty = true;
  EffectBase& effect = UnitCreator::Instance().CreateEffect(kBadClothesEffect, Object());
  // CreateEffect has placed the effect already, so the offset is added to that position.
  effect.Object().SetPosition(effect.Object().Position() + badClothesOffset);
  effect.Play();
  clothesEffect = effect;
}

// The column

void Player::ResetSquence(bool isFirst, Ref<Player> front, Ref<Player> back) {
  isFirstPlayer = isFirst;
  frontPlayer = front;
  backPlayer = back;
  xDelta = 0;
}

void Player::VerticalMove() {
  const GameManager& game = *GameManager::Instance;
  const bool running = game.IsGameStarted() && !game.IsGameEnd();
  SceneObject& self = Object();
  // A first girl who slips or may not operate falls through to the test of frontPlayer below, and
  // without one she stands still.
  if (isFirstPlayer && canOperate && !isSlip) {
    self.SetPosition(self.Position() + game.Speed() * Time::kStep);
    if (running && xDelta == 0) {
      self.SetRotation(
          Lerp(self.Rotation(), LookRotation(game.Speed()), Time::Delta() * kTurnGain));
    }
    return;
  }
  if (!frontPlayer || isSlip) return;
  const SceneObject& front = frontPlayer->Object();
  // Every other girl walks a little to the side, so that a straight column doesn't hide itself
  // from the camera behind it.
  const float aside = PlaceInColumn() % 2 == 1 ? kStagger : -kStagger;
  // The side step is taken from the girl in front, not from the leader. In a straight column place
  // 1 aims 0.3 to the right of the leader, place 2 aims 0.3 to the left of place 1 and so lands
  // behind the leader again, and place 3 stands like place 1.
  const Vec3 target =
      front.Position() - front.Forward() * game.DistancePlayers() + front.Right() * aside;
  // The speed grows with the gap: 0.4 units away gives 2 units a second, so she slows down as she
  // arrives.
  Vec3 velocity = (target - self.Position()) * kFollowGain;
  // Height is not steered here; a difference in height with the girl in front must not lift or
  // tilt her.
  velocity.y = 0;
  self.SetPosition(self.Position() + velocity * Time::kStep);
  // A zero velocity has no direction to look in.
  if (glm::length(velocity) > 0 && running) {
    self.SetRotation(Lerp(self.Rotation(), LookRotation(velocity), Time::kStep * kTurnGain));
  }
}

int Player::PlaceInColumn() const {
  int place = 0;
  for (Ref<Player> ahead = frontPlayer; ahead && place < kLongestColumn;
       ahead = ahead->frontPlayer) {
    ++place;
  }
  return place;
}

void Player::SetDragPosition(float slipx) {
  if (!GameManager::Instance->CanMove() || !canOperate || isSlip) return;
  SceneObject& self = Object();
  Vec3 local = self.LocalPosition();
  const float wanted = local.x + slipx;
  // A drag past the edge is dropped whole, not cut to the edge: behind a wall with the range
  // starting at 0.15, a shift of -0.1 from 0.2 would reach 0.1, so she neither moves nor turns.
  if (wanted < maxWidthCanGo.x || wanted > maxWidthCanGo.y) return;
  local.x = Lerp(local.x, wanted, Time::kStep * kDragShiftGain);
  self.SetLocalPosition(local);
  Vec3 euler = self.LocalEuler();
  // She turns into the drag: a shift of 0.1 aims at a yaw of 10 degrees, approached bit by bit.
  euler.y = LerpAngle(euler.y, slipx * kDragYawDegrees, Time::kStep * kDragYawGain);
  euler.x = 0;
  self.SetLocalEuler(euler);
}

void Player::SetSlipX(float value) {
  m_slipX = std::clamp(value, maxWidthCanGo.x, maxWidthCanGo.y);
}

void Player::OnWall(bool enter) {
  if (!enter) {
    // Past the wall the full road is open again.
    maxWidthCanGo = ConstInitMaxWidthCanGo;
  } else if (Object().LocalPosition().x > 0) {
    // The wall stands in the middle of the road, so she is held to the side that she is on;
    // exactly 0 counts as left.
    maxWidthCanGo = {kWallMargin, kHalfRoad};
  } else {
    maxWidthCanGo = {-kHalfRoad, -kWallMargin};
  }
  // m_slipX may lie outside the new range, so it is worked out again from where she stands and
  // clamped.
  AdjustSlipX();
}

void Player::ResetRange() { maxWidthCanGo = ConstInitMaxWidthCanGo; }

void Player::FixedSlipX(int type) {
  // Mirrors the shift, so 0.4 becomes -0.4; other types leave it alone.
  if (type == kTurnRight) SetSlipX(-m_slipX);
}

void Player::AdjustSlipX() {
  const GameManager& game = *GameManager::Instance;
  // Masks out the other axes, so that the road's edges and the girl can each be compared as one
  // number across the road.
  const Vec3 axis = CUtility::Abs(game.Right);
  const Vec3 centre = game.Helper().Object().Position() * axis;
  const float l = CUtility::Math::GetAxisAbsRTZero(centre + game.Left * kHalfRoad);
  const float r = CUtility::Math::GetAxisAbsRTZero(centre + game.Right * kHalfRoad);
  const float p = CUtility::Math::GetAxisAbsRTZero(Object().Position() * axis);
  // The fraction is 0 at the left edge and 1 at the right, then stretched over the road's width:
  // halfway gives 0.5 and so a shift of 0. SetSlipX clamps the result if she is beyond an edge or
  // a wall.
  SetSlipX(-kHalfRoad + (p - l) / (r - l) * 2 * kHalfRoad);
}

void Player::freezeRotation() {
  // Stops more than rotation: physics no longer moves her at all, and as a trigger her collider
  // blocks nothing.
  if (m_rigibody) m_rigibody->SetFrozen(Frozen::All);
  if (m_collider) m_collider->SetTrigger(true);
}

void Player::unfreezeRotation() {
  // Rotation stays frozen even now, so collisions can't tip her over; VerticalMove and
  // SetDragPosition turn her through her object instead.
  if (m_rigibody) m_rigibody->SetFrozen(Frozen::Rotation);
  if (m_collider) m_collider->SetTrigger(false);
}

bool Player::UseGravity() const { return m_rigibody && m_rigibody->UsesGravity(); }

void Player::SetUseGravity(bool value) {
  if (m_rigibody) m_rigibody->SetUsesGravity(value);
}

void Player::SetRegister(bool value) {
  // Noted even when she has no listener; OnDeSpawn goes by this flag.
  m_register = value;
  if (!dragWithMouse) return;
  if (value) {
    EasyInput::Instance().Register(dragWithMouse);
  } else {
    EasyInput::Instance().UnRegister(dragWithMouse);
  }
}

void Player::CancelPlayerName() {
  if (m_playerNameHud) PrefabPoolManager::Instance->Despawn(m_playerNameHud);
  m_playerNameHud = nullptr;
}

void Player::PlayerNameRefresh(const EventArgs&) {
  if (m_playerNameHud) m_playerNameHud->SetPlayerInfo(PlayerIndex);
}

}  // namespace modara
