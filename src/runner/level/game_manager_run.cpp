// The run: the first drag, each physics step, the road corners and the finish.

#include "bridge/services/ab_test_manager.h"
#include "bridge/services/tlog.h"
#include "engine/base/time.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/tween/object_tweens.h"
#include "engine/ui/ui_rect.h"
#include "foundation/data/proxies/proxy_manager.h"
#include "foundation/data/proxies/user_proxy.h"
#include "foundation/resources/sound_extension.h"
#include "foundation/ui/ui_extension.h"
#include "foundation/ui/ui_form_type.h"
#include "foundation/util/game_util.h"
#include "runner/actors/face_hud.h"
#include "runner/actors/player.h"
#include "runner/ending/level_helper.h"
#include "runner/level/game_manager.h"
#include "runner/level/move_helper.h"
#include "runner/level/player_camera_setting.h"
#include "runner/main_form/ui_main_form.h"
#include "runner/pieces/road.h"
#include "runner/pools/prefab_pool_manager.h"

namespace modara {
namespace {

constexpr float kLightSeconds = 0.5f;
constexpr float kEndCameraSeconds = 0.5f;
constexpr float kShiftFactor = 0.5f;
constexpr float kHeightFactor = 10;
constexpr Vec3 kFaceOffset{0, 1.9f, 0};
constexpr float kCornerEndAngle = 90;
constexpr float kCornerSpeedNumerator = 3;
constexpr float kCornerSpeedFactor = 1.3f;
constexpr float kCornerSpeedMin = 0.5f;
constexpr float kCornerSpeedMax = 2;
constexpr float kCornerCameraDepth = 0.5f;
/// How long the camera takes to move from its start placement into the run's.
constexpr float kCameraGlideSeconds = 0.4f;

const char* const kAdFailedText = "小视频正在赶来的路上，请稍后重试~";
const char* const kNetworkInvalidText = "网络异常，请稍后重试~";
const char* const kNoNetworkText = "网络异常，请检查网络连接！";

void Toast(const char* text) {
  UIExtension::OpenUIForm(UIFormType::GlobalToast, std::string(text), true);
}

/// The signed yaw of a forward axis from the world's: positive towards +x.
float SignedYaw(Vec3 forward) {
  // AngleBetween gives no sign, so the side comes from x. A forward of (1, 0, 0) gives 90 and (-1,
  // 0, 0) gives -90. Height is dropped so that a slope does not count as a turn.
  const float angle = AngleBetween(-Vec3{forward.x, 0, forward.z}, -kForward);
  return forward.x > 0 ? angle : -angle;
}

}  // namespace

void GameManager::OnAdFailedToast() { Toast(kAdFailedText); }

void GameManager::NetworkInvalidToast() { Toast(kNetworkInvalidText); }

void GameManager::OnMouseUp() {
  if (const Ref<Player> leader = FirstPlayer()) leader->SetHorizonOffset(Vec2{0});
}

// Before the run, a drag only starts it and its distance is not used. Later drags steer the
// leader, and after the end they do nothing.
void GameManager::OnMouseMove(Vec2 delta) {
  if (isGameEnd) return;
  if (isGameStarted || isGamePrepare) {
    // Seen from ahead, the column's left and right are swapped on the screen, so the two kinds of
    // camera need opposite signs.
    const float sign = GetGameCameraData().isFront ? 1.f : -1.f;
    if (const Ref<Player> leader = FirstPlayer()) leader->SetHorizonOffset(delta * sign);
    return;
  }
  // The connection is tested only when ABTestManager asks for it. A failed test leaves both flags
  // down, so the next drag tries to start again.
  if (ABTestManager::CheckNetworkStatus() && !GameUtil::CheckNetworkOk()) {
    Toast(kNoNetworkText);
    return;
  }
  TLog::Add("main_start_click", {{"level", ProxyManager::UserProxy()->Level()}});
  if (const Ref<UIMainForm> form = GetUIMainForm()) form->StartGame();
  StartGame();
}

// Needs a filled column, since the leader is used without a check. She alone becomes a child of
// the mover and is carried by it; the others advance through their own VerticalMove in
// OnPhysicsStep.
void GameManager::StartGame() {
  const Ref<Player> leader = FirstPlayer();
  leader->Object().SetParent(m_helper->Object(), Keep::WorldPose);
  isGamePrepare = false;
  // With a front camera the light keeps its start angle during the run, and LevelEnd turns it
  // instead.
  if (!GetGameCameraData().isFront)
    TweenRotate(mlight->Object(), cameraSetting->lightGameSetting.EularAngle, kLightSeconds);
  for (const Ref<Player>& player : players) player->ChangeState(PlayerMotion::walk);
  for (size_t i = 0; i < players.size(); ++i) {
    // Lines the girls up behind the origin in column order. With a distance d the third one starts
    // at z = -2d.
    players[i]->Object().SetPosition({0, 0, -DistancePlayers() * static_cast<float>(i)});
    players[i]->CancelPlayerName();
  }
  // The mover stands at the origin, unturned, so the camera's place is its offset from it. A
  // camera that looks from ahead changes sides, and cuts.
  m_cameraGlide = GetGameCameraData().isFront ? 1 : 0;
  m_glideOffset = mainCamera->Object().Position();
  m_glideEuler = mainCamera->Object().Euler();
  isGameStarted = isGamePrepare = true;
}

// Starts the run without waiting for a drag, so input is registered here for the steering that
// follows.
void GameManager::ChangeDrLevel() {
  if (const Ref<UIMainForm> form = GetUIMainForm()) form->StartGame();
  StartGame();
  SetIsRegister(true);
}

void GameManager::CameraLightState(bool active) {
  mainCamera->Object().SetActive(active);
  mlight->Object().SetActive(active);
  SetIsRegister(active);
}

// The order matters: the leader is steered, the mover advances, the followers move, and the camera
// comes after them so that it sees the positions of this step.
void GameManager::OnPhysicsStep() {
  const Ref<Player> leader = FirstPlayer();
  if (isGameStarted && !isGameEnd && leader) {
    leader->SetDragPosition(m_DesireX);
    m_helper->VerticalMove();
    SceneObject& body = leader->Object();
    const Vec3 local = body.LocalPosition();
    // Progress along the road comes from the mover alone. Pinning the local z and the pitch to
    // zero keeps the leader from drifting ahead, falling behind or tipping over relative to it.
    body.SetLocalPosition({local.x, local.y, 0});
    const Vec3 euler = body.LocalEuler();
    body.SetLocalEuler({0, euler.y, euler.z});
    if (!m_helper->turning) {
      for (const Ref<Player>& player : players) {
        if (player != leader) player->VerticalMove();
      }
    }
  }
  if (isGameStarted && !isGameEnd && leader && !Rotate && !m_helper->turning) FollowCamera();
  const Vec3 camera = mainCamera->Object().Position();
  // Runs in every step, also outside the run, so the backdrop stays level at y = 0 and keeps its
  // distance while the camera moves.
  bgMountains->SetPosition({camera.x, 0, camera.z});
}

void GameManager::FollowCamera() {
  const Ref<Player> leader = FirstPlayer();
  const SceneObject& mover = m_helper->Object();
  // While the leader can operate, both points are the mover's and the choice of axis below changes
  // nothing. It matters only when she moves on her own.
  const Vec3 followed = leader->CanOperate() ? mover.Position() : leader->Object().Position();
  // Along the travel axis the camera follows the leader; across it, the mover.
  if (m_helper->turn % 2 != 0) {
    PlaceRunCamera(followed, mover.Position());
  } else {
    PlaceRunCamera(mover.Position(), followed);
  }
}

void GameManager::PlaceRunCamera(Vec3 xFrom, Vec3 zFrom) {
  const GameCameraData& setting = GetGameCameraData();
  const Ref<Player> leader = FirstPlayer();
  const SceneObject& mover = m_helper->Object();
  const float yaw = SignedYaw(mover.Forward());
  // The camera goes half as far sideways as the leader: at a local x of 1.2 it shifts by 0.6.
  const Vec3 shift{kShiftFactor * leader->Object().LocalPosition().x, 0, 0};
  // Like the start and the finish cameras, it comes nearer for a shorter column.
  Vec3 place =
      setting.RelativePosition + FromEuler(setting.EularAngle) * kForward * RunCameraCloser();
  Vec3 euler = setting.EularAngle;
  if (m_cameraGlide < 1) {
    // Progress grows evenly over 0.4 seconds and SmoothStep eases both ends. The target is worked
    // out anew in each step, so the glide ends on the current run placement without a jump.
    m_cameraGlide = std::min(1.f, m_cameraGlide + Time::kStep / kCameraGlideSeconds);
    const float share = SmoothStep(0, 1, m_cameraGlide);
    place = Lerp(m_glideOffset, place, share);
    euler = {LerpAngle(m_glideEuler.x, euler.x, share), LerpAngle(m_glideEuler.y, euler.y, share),
             LerpAngle(m_glideEuler.z, euler.z, share)};
  }
  // Glide, setting and shift are all in the mover's frame, and one turn by its yaw makes them fit
  // any heading.
  const Vec3 offset = AngleAxis(yaw, kUp) * (place + shift);
  SceneObject& camera = mainCamera->Object();
  // Only the height is smoothed, closing a fixed share of the gap in each step, so a sudden change
  // in the leader's height does not jolt the view. The other two axes follow at once.
  const float height = Lerp(camera.Position().y, offset.y + leader->Object().Position().y,
                            Time::kStep * kHeightFactor);
  camera.SetPosition({xFrom.x + offset.x, height, zFrom.z + offset.z});
  camera.SetEuler({euler.x, euler.y + mover.Euler().y, euler.z});
}

Routine GameManager::RotatePlayer(Ref<Road> road, std::function<void()> callBack) {
  const Ref<GameManager> self = this;
  const Ref<Player> leader = FirstPlayer();
  if (!road || !leader) co_return;
  const float corner = road->RotateAngle();
  // The arc ends at 90 degrees, straight ahead of the pivot. A corner of 90 runs from 180 to 90,
  // starting left of the pivot, and a corner of -90 runs from 0 to 90, starting right of it.
  const float beginAngle = corner + kCornerEndAngle;
  const Vec3 pivot = road->OPos();
  // The axes are taken once, so a change of m_rotation during the turn does not bend the arc.
  const Vec3 xAxis = m_rotation * kRight;
  const Vec3 zAxis = m_rotation * kForward;
  SceneObject& camera = mainCamera->Object();
  const float depth = glm::length(camera.Position() - leader->Object().Position());
  const GameCameraData& setting = GetGameCameraData();
  const Quat from = leader->Object().Rotation();
  const Quat to = from * AngleAxis(corner, kUp);
  const Vec3 euler = camera.Euler();
  Vec3 cameraOffset = setting.RelativePosition;
  // Halfway between the setting's own depth and the present distance: a setting of -6 and a
  // distance of 10 give -8.
  cameraOffset.z = (setting.RelativePosition.z - depth) * kCornerCameraDepth;
  // This is 3.9 divided by the radius, held between 0.5 and 2 turns a second. A radius of 3 gives
  // 1.3, a radius of 1 is capped at 2 and takes half a second, and a radius of 10 is raised to 0.5
  // and takes two seconds.
  const float speed = std::clamp(kCornerSpeedNumerator / leader->RangeHorize() * kCornerSpeedFactor,
                                 kCornerSpeedMin, kCornerSpeedMax);
  float progress = 0;
  while (progress <= 1) {
    progress += Time::kStep * speed;
    const float angle = Radians(Lerp(beginAngle, kCornerEndAngle, progress));
    // The radius is read again in each step, so a change of it during the corner moves her across
    // the road. The speed stays as it was at the start.
    const float radius = leader->RangeHorize();
    SceneObject& body = leader->Object();
    body.SetPosition(pivot + xAxis * (std::cos(angle) * radius) +
                     zAxis * (std::sin(angle) * radius));
    body.SetRotation(Lerp(from, to, progress));
    camera.SetPosition(body.LocalToWorld(cameraOffset));
    const Vec3 look = body.Position() - camera.Position();
    const float lookYaw = AngleBetween({look.x, 0, look.z}, kForward);
    // Only the yaw turns towards her; pitch and roll keep the values from before the corner.
    camera.SetEuler({euler.x, look.x > 0 ? lookYaw : -lookYaw, euler.z});
    co_await NextPhysicsStep();
    // Either object may have gone during the wait, so both are checked before they are touched
    // again. In that case the callback does not run.
    if (!self || !leader) co_return;
  }
  // The last pass can carry progress past 1, so the final rotation is set exactly.
  leader->Object().SetRotation(to);
  if (callBack) callBack();
}

void GameManager::PlayFace(Ref<Player> actor, ClothesCleanType cleanType, ClothesType) {
  const Ref<UGuiForm> overlay = UIExtension::GetUIForm(UIFormType::UIFloat);
  for (const Ref<Player>& player : players) {
    // The girl who caused the reaction shows no face. Without the overlay no faces appear, but the
    // count below still goes up.
    if (!player || player == actor || !overlay) continue;
    FaceHud& face = PrefabPoolManager::Instance->Spawn<FaceHud>(FaceHud::kAssetId);
    face.SetTarget(player->Object(), overlay->Object().Get<UiRect>());
    face.SetOffset(kFaceOffset);
    face.SetImage(static_cast<int>(cleanType));
    face.PlayAni();
  }
  if (cleanType == ClothesCleanType::Bad) {
    ++badCount;
  } else {
    ++goodCount;
  }
}

void GameManager::ChangeFirstPlayer(ClothesCleanType cleanType) {
  LevelHelper::Instance().ChangeFirstPlayer(cleanType, GetGameCameraData().isFront);
}

void GameManager::AllBecomeDirty() {
  for (const Ref<Player>& player : players) {
    if (player) player->ShowClothesEffect(ClothesCleanType::Bad);
  }
}

void GameManager::LevelEnd(Vec3 centerPosition) {
  // The first call wins, so the finish is handed to LevelHelper once. Raising isGameEnd also stops
  // the steering and the camera in OnPhysicsStep, which would otherwise work against the tween.
  if (isGameEnd) return;
  isGameStarted = false;
  isGameEnd = true;
  const CameraData& end = cameraSetting->EndCamera;
  const float closer = static_cast<float>(NUM_OF_PLAYERS - static_cast<int>(players.size()));
  const Ref<Player> leader = FirstPlayer();
  // The camera is set by the leader's own z, so it frames her where she stands; without a leader
  // the centre's z serves.
  const float leaderZ = leader ? leader->Object().Position().z : centerPosition.z;
  const Vec3 target = Vec3{centerPosition.x, 0, leaderZ} + end.RelativePosition +
                      FromEuler(end.EularAngle) * kForward * closer;
  SceneObject& camera = mainCamera->Object();
  Sequence(*this)
      .Then(TweenMove(camera, target, kEndCameraSeconds))
      .With(TweenRotate(camera, end.EularAngle, kEndCameraSeconds));
  if (GetGameCameraData().isFront)
    TweenRotate(mlight->Object(), cameraSetting->lightGameSetting.EularAngle, kLightSeconds);
  LevelHelper::Instance().PlayerLevelEnd(centerPosition, players, diamondsInGame, flashEffect);
}

Routine GameManager::ChangeSpeed() {
  m_rotateSpeed = kSlowTurnSpeed;
  co_await Seconds(1);
  m_rotateSpeed = kTurnSpeed;
}

void GameManager::PlayBGM(int id) {
  SoundExtension::StopMusic();
  SoundExtension::PlayMusic(id);
}

}  // namespace modara
