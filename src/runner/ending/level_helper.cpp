/*
 * Plays the leader swap and the level end as tweens and timers owned by endLife, so that replacing
 * that object stops them together, a swap under way included. PlayerLevelEnd clears what came
 * before, decides the result and lines the girls up. A lost level then opens the fail dialog. A
 * won one goes through poses and photos to SelectTeamPose, or to AutoFinishLevel on a partner
 * level, and both finish in HandOffSuccess.
 */
#include "runner/ending/level_helper.h"

#include <algorithm>

#include "bridge/ads/ad_manager.h"
#include "bridge/ads/ads_tu_key.h"
#include "bridge/services/ab_test_manager.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/object_tweens.h"
#include "flow/level_manager.h"
#include "foundation/data/proxies/user_proxy.h"
#include "foundation/game_entry.h"
#include "foundation/resources/sound_extension.h"
#include "foundation/ui/payloads/success_data.h"
#include "foundation/ui/ui_extension.h"
#include "foundation/ui/ui_form_type.h"
#include "runner/actors/player.h"
#include "runner/ending/level_end_scope.h"
#include "runner/level/game_manager.h"
#include "runner/level/level_confg.h"
#include "runner/level/move_helper.h"
#include "runner/main_form/ui_main_form.h"

namespace modara {
namespace {

constexpr float kLineUpSpacing = 0.75f;
constexpr float kLookSeconds = 0.2f;
constexpr float kFaceSeconds = 0.2f;
constexpr Vec3 kFacingCamera{0, 180, 0};
constexpr float kFirstPhotoDelay = 0.5f;
constexpr float kSecondPhotoDelay = 2;
constexpr float kLastPhotoDelay = 0.5f;
constexpr float kEmptyColumnFailSeconds = 3;
constexpr int kWinSound = 2002;
constexpr int kLevelCoins = 50;
constexpr int kLastPhoto = 2;

constexpr float kSwapSeconds = 0.25f;
constexpr float kRelinkSeconds = 0.1f;

constexpr float kGroupWalkSeconds = 0.3f;
constexpr float kGroupLookSeconds = 0.1f;
constexpr float kGroupFaceSeconds = 0.1f;

bool IsPartnerLevel() {
  return GameManager::Instance->CurrentDRLevel().LevelType == static_cast<int>(LevelType::Parttner);
}

}  // namespace

Vec3 LevelHelper::LineUpSpot(Vec3 center, int i, int n, float y) {
  // Centres the row on center.x: three girls stand at -0.75, 0 and 0.75 from it, two at -0.375 and
  // 0.375.
  return {center.x + kLineUpSpacing * (static_cast<float>(i) - static_cast<float>(n - 1) / 2), y,
          center.z};
}

void LevelHelper::CancelLevelEnd() {
  endLife = std::make_unique<Tracked>();
  // The new number also disowns the LevelEndScope of the earlier end, whose serial no longer
  // matches.
  ++endSerial;
  Time::SetScale(1);
}

// The leader swap

void LevelHelper::ChangeFirstPlayer(ClothesCleanType cleanType, bool isFront) {
  const Ref<Player> leader = m_firstPlayer;
  if (!leader || !leader->BackPlayer()) return;
  const Ref<Player> next = leader->BackPlayer();
  SceneObject& old = leader->Object();
  SceneObject& fresh = next->Object();

  // The girl behind was read into next beforehand, because this call hands the old leader empty
  // links.
  leader->ResetSquence(false, nullptr, nullptr);
  m_firstPlayer = next;
  next->SetIsFirstPlayer(true);
  next->SetFrontPlayer(nullptr);
  // CanMoveX stays false for the new leader until the swap is over and the mover has caught up
  // with her.
  next->SetCanOperate(false);

  // The new leader rides the mover and the old one steps off it, where the new one stood.
  SceneObject& mover = GameManager::Instance->Helper().Object();
  const Ref<SceneObject> standing = fresh.Parent();
  fresh.SetParent(mover);
  old.SetParent(standing);

  const bool onTheRight = old.Position().x > 0;
  // The old leader steps toward the middle of the road: from x = 0.4 she moves by -1 and turns to
  // -90, from x = -0.4 she does the opposite.
  Vec3 step{onTheRight ? -1.0f : 1.0f, 0, isFront ? 1.0f : 0.0f};
  const Vec3 turn{0, onTheRight ? -90.0f : 90.0f, 0};
  const Vec3 spot = old.Position() + Vec3(0, 0, 1);

  const Ref<Player> outgoing = leader;
  const Ref<Player> incoming = next;
  Sequence(*endLife)
      .Then(TweenRotate(old, turn, kSwapSeconds))
      .With(TweenMove(old, old.Position() + step, kSwapSeconds).Ease(Ease::Linear))
      .With(TweenMove(fresh, spot, kSwapSeconds))
      .Call([this, outgoing, incoming, cleanType] {
        // Either girl may be gone by the time the tweens finish, so both references are tested
        // again.
        if (incoming) {
          // The mover comes up to its rider, so that she goes on from where she stands.
          SceneObject& rider = incoming->Object();
          SceneObject& carrier = GameManager::Instance->Helper().Object();
          // Her world position is read before the mover moves, since she is its child and would be
          // carried along. If she is 1 ahead of it, the mover advances by 1 and she is then put
          // back where she stood.
          const Vec3 at = rider.Position();
          const float ahead = rider.LocalPosition().z;
          carrier.SetPosition(carrier.Position() + carrier.Forward() * ahead);
          rider.SetPosition(at);
          incoming->SetCanOperate(true);
        }
        if (!outgoing) return;
        if (cleanType == ClothesCleanType::Bad) {
          outgoing->ChangeState(PlayerMotion::sadWalk);
        } else {
          outgoing->ExitInitWalk();
          outgoing->ChangeState(PlayerMotion::walk);
        }
        Timer::Start(*endLife, kRelinkSeconds, [this, outgoing] {
          // The tail is looked up when the timer fires, not when the swap began. Without the last
          // test she could be linked to herself.
          if (!outgoing || !lastPlayer || lastPlayer == outgoing) return;
          outgoing->SetFrontPlayer(lastPlayer);
          outgoing->SetBackPlayer(nullptr);
          lastPlayer->SetBackPlayer(outgoing);
          lastPlayer = outgoing;
        });
      });
}

// The level end

bool LevelHelper::PlayerLevelEnd(Vec3 center, const std::vector<Ref<Player>>& players, int diamonds,
                                 Ref<SceneObject> flashEffect) {
  // This has to come first: it sets the time scale to 1, which the next lines may raise, and gives
  // this end the serial that LevelEndScope watches.
  CancelLevelEnd();
  const bool partner = IsPartnerLevel();
  if (ABTestManager::SpeedupEnding() && !partner) Time::SetScale(kSpedUpTimeScale);
  LevelEndScope::Watch(GameManager::Instance->Object(), endSerial);

  // The photo screen of the last level keeps its own list.
  photos = std::make_shared<PhotoData::PhotoList>();
  cleanPlayer.clear();
  centerPosition = center;
  DiamondsInGame = diamonds;
  randomPhotoRect = &ProxyManager::UserProxy()->GetRandomPhotoRect();

  for (const Ref<Player>& player : players) {
    if (!player) continue;
    cleanPlayer.push_back(player);
    player->SetHorizonOffset(Vec2(0));
    player->freezeRotation();
  }
  std::ranges::stable_sort(cleanPlayer, {},
                           [](const Ref<Player>& p) { return p->Object().Position().z; });

  // A NewLevel configuration is won with a good count above zero; otherwise at least two girls
  // must have arrived, so a leader on her own loses.
  const bool won = GameManager::Instance->GetLevelConfg().NewLevel
                       ? GameManager::Instance->GoodCount() > 0
                       : cleanPlayer.size() > 1;

  // The line-up follows the order and size of players, not the sorted cleanPlayer, so a null entry
  // leaves a gap in the row.
  const int n = static_cast<int>(players.size());
  for (int i = 0; i < n; ++i) {
    const Ref<Player> player = players[i];
    if (!player) continue;
    SceneObject& object = player->Object();
    const Vec3 spot = LineUpSpot(center, i, n, object.Position().y);
    // The walk takes 1 second, with the look running alongside it, and the turn 0.2, so the poses
    // begin 1.2 scaled seconds into the end, or 0.75 real seconds when it is sped up to 1.6.
    Sequence(*endLife)
        .Then(TweenMove(object, spot, kLineUpSeconds).Ease(Ease::Linear))
        .With(TweenLookAt(object, spot, kLookSeconds))
        .Then(TweenRotate(object, kFacingCamera, kFaceSeconds))
        .Call([this, player, i, n, won, partner] {
          if (player) won ? StrikePose(player, n, partner) : ShowDisgust(player, i);
        });
  }

  if (won) {
    UIExtension::PrepareUIForm(UIFormType::PhotoUI);
    UIExtension::PrepareUIForm(UIFormType::SuccessDialog);
    Timer::Start(*endLife, kFinalSeconds, [flashEffect] {
      if (flashEffect) flashEffect->SetActive(true);
      SoundExtension::PlaySound(kWinSound);
    });
  } else {
    UIExtension::PrepareUIForm(UIFormType::FailDialog);
    // With no girls there is nothing to watch, so the dialog comes after 3 seconds instead of 8.
    Timer::Start(*endLife, cleanPlayer.empty() ? kEmptyColumnFailSeconds : kFinalSeconds, [] {
      UIExtension::OpenUIForm(UIFormType::FailDialog, {}, /*isEnQueue=*/true);
      Time::SetScale(1);
    });
  }
  return won;
}

void LevelHelper::ShowDisgust(const Ref<Player>& player, int i) {
  player->ChangeState(i % 2 == 0 ? PlayerMotion::hateRight : PlayerMotion::hateLeft);
}

void LevelHelper::StrikePose(const Ref<Player>& player, int n, bool partner) {
  player->ChangeState(PlayerMotion::pose);
  // Each girl in the line-up asks for the same two photos; CapturePhoto takes an index only the
  // first time it is asked for.
  StartPhoto(kFirstPhotoDelay, 0);
  StartPhoto(kSecondPhotoDelay, 1);
  if (partner) {
    player->ChangeState(PlayerMotion::dannce);
    Timer::Start(*endLife, kPoseRoundSeconds, [this, player] {
      // The timer runs for each girl, but only the partner's finishes the level.
      if (player && player->IsBoss) AutoFinishLevel();
    });
    return;
  }
  player->ChangePoseAfter(kPoseRounds, kPoseRoundSeconds, [n] {
    // The poses take several seconds, and the controller or its form may be gone when they are
    // done.
    if (!GameManager::Instance) return;
    if (const Ref<UIMainForm> form = GameManager::Instance->GetUIMainForm()) form->ShowKickList(n);
  });
}

void LevelHelper::SelectTeamPose(const DRCombinatePose& pose) {
  const DRTeamPose* team = ProxyManager::UserProxy()->TeamPoseTable.Find(pose.PoseId);
  const int n = static_cast<int>(cleanPlayer.size());
  // A missing or short row is logged but does not stop the pose: girls with both coordinates take
  // their place from the table, the others fall back to the line-up spot.
  if (!team || static_cast<int>(team->PositionX.size()) < n ||
      static_cast<int>(team->PositionZ.size()) < n) {
    Log::Error("TeamPose row {} of the group pose {} has no place for {} girls", pose.PoseId,
               pose.Id, n);
  }
  // Here the index follows cleanPlayer, so the first entry of the row belongs to the girl who was
  // hindmost at the finish.
  for (int i = 0; i < n; ++i) {
    const Ref<Player> player = cleanPlayer[i];
    if (!player) continue;
    SceneObject& object = player->Object();
    player->ChangeState(PlayerMotion::walk);
    const bool placed = team && i < static_cast<int>(team->PositionX.size()) &&
                        i < static_cast<int>(team->PositionZ.size());
    const Vec3 spot =
        placed ? Vec3(centerPosition.x + team->PositionX[i] / 100.0f, object.Position().y,
                      centerPosition.z + team->PositionZ[i] / 100.0f)
               : LineUpSpot(centerPosition, i, n, object.Position().y);
    const int teamId = team ? team->Id : pose.PoseId;
    Sequence(*endLife)
        .Then(TweenMove(object, spot, kGroupWalkSeconds).Ease(Ease::Linear))
        .With(TweenLookAt(object, spot, kGroupLookSeconds))
        .Then(TweenRotate(object, kFacingCamera, kGroupFaceSeconds))
        .Call([this, player, i, teamId] {
          // The photo is asked for even if this girl is gone, so that the last picture does not
          // depend on her.
          StartPhoto(kLastPhotoDelay, kLastPhoto);
          if (player) player->ChangeStateToZuhePose(i, teamId);
        });
  }
  // Counted from the choice of pose. The girls are in place after 0.4 seconds and the photo
  // follows 0.5 later, so it is due well before the hand-off at 4.
  Timer::Start(*endLife, kHandOffSeconds, [this] {
    ShowInterstitialAD(InterstitialPos::Default, [this] { HandOffSuccess(); });
  });
}

void LevelHelper::AutoFinishLevel() {
  StartPhoto(kLastPhotoDelay, kLastPhoto);
  Timer::Start(*endLife, kHandOffSeconds, [this] {
    ShowInterstitialAD(InterstitialPos::Default, [this] { HandOffSuccess(); });
  });
}

void LevelHelper::HandOffSuccess() {
  // A reward level does not advance the player's level number.
  if (GameManager::Instance->CurrentDRLevel().LevelType != static_cast<int>(LevelType::Reward)) {
    ProxyManager::UserProxy()->AddLevel(1);
  }
  // The level's fixed coins are added to what was collected: 12 diamonds give 62.
  LevelManager::Instance().CurrentSuccessData = SuccessData::Create(DiamondsInGame + kLevelCoins);
  UIExtension::OpenUIForm(
      UIFormType::PhotoUI,
      PhotoData::Create(photos, static_cast<int>(cleanPlayer.size()), randomPhotoRect),
      /*isEnQueue=*/true);
  Time::SetScale(1);
}

void LevelHelper::ShowInterstitialAD(InterstitialPos position, std::function<void()> callback) {
  if (position != InterstitialPos::Experiment2) {
    // Default takes this way, so both finishes above go straight on to HandOffSuccess.
    if (callback) callback();
    return;
  }
  // One that is under way already, such as a retry's, is the player's ad between these levels.
  if (AdManager::Instance().IsInterstitialUnderWay()) {
    if (callback) callback();
    return;
  }
  AdManager::Instance().showInterstitialAD(
      std::string(AdsTuKey::kindra_level_finish_get_F),
      [callback](const std::string&) {
        // The string passed back is ignored, so the flow continues the same way whatever it says.
        if (callback) callback();
      },
      /*checkCache=*/false);
}

}  // namespace modara
