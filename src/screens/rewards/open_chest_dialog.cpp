/*
 * Plays the three-chest game as a series of timed stages. `OnFrame` counts the time of each stage
 * and steps to the next, `EnterStage` passes the stage to the chests, and the moving stage also
 * starts the shuffle routine. In the idle stage, a tap on a chest asks for a video, whose callback
 * draws a prize, puts it in the inventory and opens the chest. `status` has one bit for each stage
 * already entered, so that a stage's setup runs once per opening.
 */
#include "screens/rewards/open_chest_dialog.h"

#include "bridge/services/tlog.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/object_tweens.h"
#include "foundation/data/proxies/item_proxy.h"
#include "foundation/util/c_utility.h"

namespace modara {
namespace {

constexpr float kGatherSeconds = 0.2f;
// Longer than the 0.2 seconds of the move it follows, so the chests have arrived before the next
// move starts.
constexpr float kGatherWait = 0.3f;
constexpr int kMinExchanges = 8;
constexpr int kMaxExchanges = 11;
constexpr float kExchangeSeconds = 0.13f;
constexpr float kCentreSeconds = 0.3f;
constexpr float kCentreWait = 0.4f;
constexpr float kHomeSeconds = 0.4f;
constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 1;

// The stage's value is the bit's position: a stage with value 3 gets 1 << 3 = 8.
int Bit(ChestBallStatus stage) { return 1 << static_cast<int>(stage); }

void OnChestStageLog(ChestBallStatus stage) { Log::Info(" Stage :{}", NameOf(stage)); }

}  // namespace

void OpenChestDialog::Describe(Fields& fields) {
  AbstractAdModuleForm::Describe(fields);
  fields.Required("chestCell", chestCell);
  fields.Required("root", root);
  fields.Required("chestPos", chestPos);
  fields.Required("rotationPos", rotationPos);
  fields.Required("choose", choose);
  fields.Optional("OpenNum", OpenNum);
}

void OpenChestDialog::OnInit(const UserData& userData) {
  AbstractAdModuleForm::OnInit(userData);
  slotList.Init(chestCell, root, true);
  // Moving must outlast `DoMoving`. By the constants above, its longest run takes 0.3 + 0.3 + 11 *
  // 0.13 + 0.4 + 0.4 = 2.83 seconds, within the 4 given here, so the chests are home before they
  // turn idle.
  stepsDuraing = {{ChestBallStatus::ShowReward, 1},
                  {ChestBallStatus::Turn, 1},
                  {ChestBallStatus::Moving, 4},
                  {ChestBallStatus::Idle, 2},
                  {ChestBallStatus::Opened, 2}};
  choose->SetActive(false);
}

void OpenChestDialog::OnOpen(const UserData& userData) {
  AbstractAdModuleForm::OnOpen(userData);
  slotList.SetCount(BALL_COUNT, true);
  ballStatus = ChestBallStatus::ShowReward;
  // With no bits set, each stage counts as not yet entered and runs its setup again.
  status = 0;
  toggle = 0;
  Opened = 0;
  m_chestCell = nullptr;
  // The last opening may have left the hand pointing.
  choosePulse.Stop();
  choose->SetActive(false);

  const RewardList* all = RewardRnds();
  // A copy, since drawn prizes are erased from it; the shared list must stay whole for the next
  // opening.
  rewardList = all ? *all : RewardList();
  CUtility::Math::ShuffleList(rewardList);
  for (int i = 0; i < BALL_COUNT; ++i) {
    ChestCell& chest = Chest(i);
    // Puts the chests back in their home places, as closing the form in mid-shuffle leaves them
    // wherever they were.
    chest.Object().SetPosition(chestPos[i]->Position());
    if (i < std::ssize(rewardList)) chest.SetReward(*rewardList[i]);
    chest.clickCallBack = [this](ChestCell& cell) { OnChestOpen(cell); };
  }
  TLog::Add("luckychest_show");
}

void OpenChestDialog::OnFrame() {
  if (ballStatus == ChestBallStatus::Idle) {
    // Idle has no time limit. Its setup runs on the first idle frame, and later frames leave here.
    if (status & Bit(ballStatus)) return;
    for (int i = 0; i < BALL_COUNT; ++i) Chest(i).ChangeState(ChestBallStatus::Idle);
    choose->SetActive(Opened < OpenNum);
    choosePulse =
        TweenScale(*choose, kPulseScale, kPulseSeconds).Ease(Ease::InOutSine).Yoyo(kForever);
    status |= Bit(ballStatus);
    OnChestStageLog(ballStatus);
    return;
  }
  // Stages advance by adding one to the enum's value, so the order of the values is the order of
  // play.
  if (ballStatus < ChestBallStatus::ShowReward || ballStatus > ChestBallStatus::Moving) return;
  if (!(status & Bit(ballStatus))) EnterStage();
  // Unscaled time keeps the stages running at normal speed when the game's time scale changes.
  toggle += Time::UnscaledDelta();
  if (toggle > stepsDuraing[ballStatus]) {
    toggle = 0;
    ballStatus = static_cast<ChestBallStatus>(static_cast<int>(ballStatus) + 1);
  }
}

void OpenChestDialog::EnterStage() {
  for (int i = 0; i < BALL_COUNT; ++i) Chest(i).ChangeState(ballStatus);
  if (ballStatus == ChestBallStatus::Moving) StartRoutine(DoMoving());
  status |= Bit(ballStatus);
  OnChestStageLog(ballStatus);
}

Routine OpenChestDialog::DoMoving() {
  // The first chest position read is that of the middle one, which therefore stays put while the
  // others join it.
  const Vec3 gather = Chest(1).Object().Position();
  for (int i = 0; i < BALL_COUNT; ++i) TweenMove(Chest(i).Object(), gather, kGatherSeconds);
  co_await Seconds(kGatherWait);
  for (int i = 0; i < BALL_COUNT; ++i) {
    TweenMove(Chest(i).Object(), rotationPos[i]->Position(), kGatherSeconds);
  }
  co_await Seconds(kGatherWait);

  // The upper bound is exclusive, so the added 1 makes 11 exchanges possible.
  const int exchanges = Random::Range(kMinExchanges, kMaxExchanges + 1);
  for (int round = 0; round < exchanges; ++round) {
    Vec3 places[BALL_COUNT];
    // Reads all three places before any chest moves. Chest 0 then goes to the place of 1, 1 to
    // that of 2, and 2 to that of 0.
    for (int i = 0; i < BALL_COUNT; ++i) places[i] = Chest(i).Object().Position();
    for (int i = 0; i < BALL_COUNT; ++i) {
      TweenMove(Chest(i).Object(), places[(i + 1) % BALL_COUNT], kExchangeSeconds);
    }
    co_await Seconds(kExchangeSeconds);
  }

  const Vec3 centre = chestPos[1]->Position();
  for (int i = 0; i < BALL_COUNT; ++i) TweenMove(Chest(i).Object(), centre, kCentreSeconds);
  co_await Seconds(kCentreWait);
  for (int i = 0; i < BALL_COUNT; ++i) {
    TweenMove(Chest(i).Object(), chestPos[i]->Position(), kHomeSeconds);
  }
}

void OpenChestDialog::OnChestOpen(ChestCell& cell) {
  TLog::Add("luckychest_open_click");
  // Remembers the tapped chest, because the video's callback doesn't say which chest it is for.
  // The test first refuses taps once the limit is reached or while a video is pending, so that
  // choice can't change under it.
  if (Opened >= OpenNum || WaitsForVideo()) return;
  m_chestCell = Ref<ChestCell>(&cell);
  ShowVideo([] { TLog::Add("luckychest_ad_success"); });
}

void OpenChestDialog::OnRewardAdCallBack() {
  // Without a chosen chest, or with one that is no longer idle, nothing is paid, so one chest
  // can't pay twice.
  if (!m_chestCell || m_chestCell->Status() != ChestBallStatus::Idle) return;
  const DRRewardRnd* prize = RandomReward(rewardList);
  if (!prize) {
    Log::Error(
        "The three chests have run out of prizes: DataTables/RewardRnd.txt needs {} of type {}",
        BALL_COUNT, static_cast<int>(AdModule()));
    return;
  }
  // Removed so that a later chest in the same opening can't draw the same row.
  std::erase(rewardList, prize);
  ProxyManager::ItemProxy()->AddItem(prize->ItemId, prize->Num);
  ++Opened;
  // Replaces the prize shown at the start with the one drawn, before the chest changes to its
  // opened state.
  m_chestCell->SetReward(*prize);
  m_chestCell->ChangeState(ChestBallStatus::Opened);
  choose->SetActive(Opened < OpenNum);
}

void OpenChestDialog::OnClose(bool isShutdown, const UserData& userData) {
  AbstractAdModuleForm::OnClose(isShutdown, userData);
  choosePulse.Stop();
  // A shuffle cut short must not carry on into the next opening.
  for (int i = 0; i < slotList.Count(); ++i) StopTweens(Chest(i).Object());
  TLog::Add("luckychest_back_btn_click");
}

}  // namespace modara
