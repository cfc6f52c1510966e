/*
 * Runs the prize wheel from the tap to the payout. A free tap or a finished video leads to
 * `spinAfterAd`, which draws the prize, stores the count and starts a routine that turns the wheel
 * until the drawn prize's cell comes round. A last tween then ends in `FinishSpin`, which pays
 * through `WinGift` and `Pay`. `spinning` blocks new spins and the close button until the reward
 * popup's callback clears it. `owed` holds the drawn prize until `Pay` takes it, so `OnClose` can
 * still pay for a spin that it interrupts.
 */
#include "screens/rewards/luck_spin_ui.h"

#include <glm/gtc/quaternion.hpp>

#include "bridge/services/tlog.h"
#include "engine/animation/clip_player.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/object_tweens.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "foundation/data/localization/localization_extension.h"
#include "foundation/data/proxies/user_proxy.h"
#include "foundation/game_entry.h"
#include "foundation/resources/sound_extension.h"
#include "foundation/ui/widgets/game_process.h"
#include "foundation/util/time_util.h"
#include "framework/settings/setting_service.h"
#include "screens/popup/message_manager.h"
#include "screens/rewards/spin_cell_test.h"

namespace modara {
namespace {

constexpr int kSpinsLeftKey = 5004;
constexpr int kCoinItemId = 1;
// Degrees turned in each physics step. With eight cells of 45 degrees, at least two steps fall in
// each cell, so the wheel can't jump over the one it looks for.
constexpr float kStepDegrees = 18;
// Two full turns plus 5 to 20 degrees, counted from the cell's lower edge, so the wheel stops
// inside a 45-degree cell and clear of its borders.
constexpr float kMinOvershoot = 725;
constexpr float kMaxOvershoot = 740;
constexpr float kFinalTurnSeconds = 1.3f;
constexpr float kGiftPopupDelay = 0.75f;
constexpr float kCellPulseScale = 1.05f;
constexpr float kCellPulseSeconds = 0.2f;
constexpr float kCursorTilt = -15;
constexpr float kCursorOutSeconds = 0.1f;
constexpr float kCursorBackSeconds = 0.2f;
constexpr int kTickSound = 2101;
constexpr int kGiftOpenSound = 2103;

int64_t WholeSeconds() { return TimeUtils::GetTimeStamp(true); }

/// The angle of the turn from one rotation to another.
float DegreesBetween(const Quat& a, const Quat& b) {
  // A quaternion and its negative are the same rotation, hence the absolute value. The cap at 1
  // keeps rounding from giving `acos` an input that yields NaN.
  const float dot = std::min(1.f, std::abs(glm::dot(a, b)));
  return glm::degrees(2 * std::acos(dot));
}

}  // namespace

void LuckSpinUI::Describe(Fields& fields) {
  AbstractAdModuleForm::Describe(fields);
  fields.Required("SpinCells", SpinCells);
  fields.Required("BottomSpinButton", BottomSpinButton);
  fields.Required("FreeButton", FreeButton);
  fields.Required("NoThanksButton", NoThanksButton);
  fields.Required("rotateTrans", rotateTrans);
  fields.Required("cursor", cursor);
  fields.Required("timesText", timesText);
  fields.Required("gameProcess", gameProcess);
  fields.Required("giftAnimationGO", giftAnimationGO);
  fields.Required("giftAnimation", giftAnimation);
  fields.Handler("OnClickSpinFree", &LuckSpinUI::OnClickSpinFree);
  fields.Handler("OnClickSpin", &LuckSpinUI::OnClickSpin);
  fields.Handler("OnClickClose", &LuckSpinUI::OnClickClose);
}

void LuckSpinUI::OnOpen(const UserData& userData) {
  AbstractAdModuleForm::OnOpen(userData);
  isFromMainUI = true;
  totalSpinTimes = GameEntry::Setting->GetInt(kHAS_SPIN_TIMES, 0);
  rotateTrans->SetLocalRotation(kNoRotation);

  // Cleared first, so that a gift row found in an earlier opening can't stand in for one that the
  // present list lacks.
  giftReward = nullptr;
  const RewardList* rows = RewardRnds();
  for (size_t i = 0; i < SpinCells.size() && rows && i < rows->size(); ++i) {
    SpinCells[i]->RefreshUI(*(*rows)[i]);
    if ((*rows)[i]->ItemId == GiftItemId) giftReward = (*rows)[i];
  }
  spinning = false;
  owed = nullptr;
  giftAnimationGO->SetActive(false);
  TLog::reward_click("spin", ProxyManager::UserProxy()->Level());
  RefreshGiftState(false);
  // The cursor's ticks are measured from here, so putting the wheel back to its start above
  // doesn't cause one.
  lastRotateAngle = rotateTrans->Rotation();
  TLog::Add("luckwheel_show");
}

void LuckSpinUI::OnClickSpinFree() {
  if (spinning) return;
  spinAfterAd();
}

void LuckSpinUI::OnClickSpin() {
  // `CanSpin` is asked before the video, so that nobody watches an ad for a wheel that can't turn.
  if (spinning || WaitsForVideo() || !CanSpin()) return;
  TLog::Add("luckwheel_ad_btn_click");
  ShowVideo([] { TLog::Add("luckwheel_ad_suc"); });
}

void LuckSpinUI::OnRewardAdCallBack() { spinAfterAd(); }

void LuckSpinUI::OnClickClose() {
  if (spinning) return;
  Close();
  TLog::Add("luckwheel_close_btn_click");
}

bool LuckSpinUI::CanSpin() const {
  const RewardList* rows = RewardRnds();
  if (!rows || rows->size() != SpinCells.size() || !giftReward) {
    Log::Error(
        "The lucky wheel needs one prize of DataTables/RewardRnd.txt for each of its {} cells, "
        "one of them item {}; it has {}",
        SpinCells.size(), GiftItemId, rows ? rows->size() : 0);
    return false;
  }
  return true;
}

void LuckSpinUI::spinAfterAd() {
  // Checked here as well, because a free tap and the video's callback both arrive without having
  // asked `CanSpin` themselves.
  if (spinning || !CanSpin()) return;
  startSpinTime = WholeSeconds();
  // Uses the count before this spin is added: 3 % 4 and 7 % 4 are both 3, so the fourth and eighth
  // spins take the gift. Other spins draw from the whole list.
  const bool giftSpin = totalSpinTimes % TimesToGetGift == TimesToGetGift - 1;
  const DRRewardRnd* prize = giftSpin ? giftReward : RandomReward(*RewardRnds());
  // Stored before the wheel moves: a spin that the app doesn't live to finish still counts.
  ++totalSpinTimes;
  GameEntry::Setting->SetInt(kHAS_SPIN_TIMES, totalSpinTimes);
  GameEntry::Setting->Save();
  owed = prize;
  StartRoutine(StartLuckySpin(prize));
}

Routine LuckSpinUI::StartLuckySpin(const DRRewardRnd* prize) {
  spinMoveOneStepTime = kStepDegrees;
  spinning = true;
  const float cellDegrees = 360.f / static_cast<float>(SpinCells.size());
  while (true) {
    co_await NextPhysicsStep();
    rotateTrans->SetRotation(AngleAxis(spinMoveOneStepTime, kForward) * rotateTrans->Rotation());
    // The wheel turns freely until the clock's value has passed the one stored at the start; only
    // then does the search for the cell begin.
    if (WholeSeconds() <= startSpinTime) continue;
    const float z = WheelAngle();
    // With eight cells of 45 degrees, an angle of 100 gives 100 / 45 = 2.2, so cell 2. The upper
    // limit covers an angle that rounds to 360, which would otherwise give index 8, past the end.
    const int i =
        std::min(static_cast<int>(z / cellDegrees), static_cast<int>(SpinCells.size()) - 1);
    spinCell = SpinCells[i];
    if (spinCell->Id() != prize->ItemId) continue;

    startSpinTime = WholeSeconds();
    const float overshoot = Random::Range(kMinOvershoot, kMaxOvershoot);
    // Takes off the part of the cell already passed. At 100 degrees in cell 2, that part is 10; an
    // overshoot of 735 gives a turn of 725, which ends at 105 degrees, 15 into the same cell.
    const float turn = overshoot - (z - cellDegrees * static_cast<float>(i));
    finalTurn = TweenSpin(*rotateTrans, {0, 0, turn}, kFinalTurnSeconds).OnComplete([this] {
      FinishSpin();
    });
    co_return;
  }
}

float LuckSpinUI::WheelAngle() const { return rotateTrans->Euler().z; }

void LuckSpinUI::FinishSpin() {
  WinGift(*spinCell->Data());
  // Finishes a pulse that is still running, so that the new one doesn't start from a half-grown
  // cell.
  cellPulse.Complete();
  cellPulse = TweenScale(spinCell->Object(), kCellPulseScale, kCellPulseSeconds).Yoyo(2);
  RefreshGiftState(true);
}

void LuckSpinUI::WinGift(const DRRewardRnd& row) {
  const Ref<LuckSpinUI> self(this);
  // An ordinary prize goes straight to the popup. `spinning` stays true until that popup closes,
  // which keeps the wheel and the close button locked meanwhile.
  if (row.ItemId != GiftItemId) {
    Pay(row, [self] {
      if (self) self->spinning = false;
    });
    return;
  }
  giftAnimationGO->SetActive(true);
  giftAnimation->Play("open");
  SoundExtension::PlaySound(kGiftOpenSound);
  rewardNum = row.Num;
  // The popup waits for the opening animation to be seen. `owed` is still set during the delay, so
  // closing the form in that time cancels this timer and pays from `OnClose` instead.
  After(kGiftPopupDelay, [this, &row] {
    Pay(row, [form = Ref<LuckSpinUI>(this)] {
      if (!form) return;
      form->giftAnimation->Reset();
      form->giftAnimationGO->SetActive(false);
      form->spinning = false;
    });
  });
}

void LuckSpinUI::Pay(const DRRewardRnd& row, std::function<void()> closeAction) {
  // Cleared before the popup is asked for, so that `OnClose` can't pay the same prize a second
  // time.
  owed = nullptr;
  const bool gift = row.ItemId == GiftItemId;
  // A gift row supplies only the amount: the popup gets the coin item's id in place of the gift's.
  MessageManager::Instance().GeneralRewardDialog(gift ? kCoinItemId : row.ItemId, row.Num, true, {},
                                                 std::move(closeAction), !gift);
}

void LuckSpinUI::RefreshGiftState(bool animate) {
  // After 5 spins this is 1: the text says 3 and the bar stands at 1/3. After 7 it is 3 and the
  // bar is full, as the next spin is the gift; the gift spin itself empties it again.
  const int inCycle = totalSpinTimes % TimesToGetGift;
  timesText->SetText(UiText(kSpinsLeftKey, TimesToGetGift - inCycle));
  gameProcess->SetUpPlayerProcess(static_cast<float>(inCycle) / (TimesToGetGift - 1), animate);
  BottomSpinButton->Object().SetActive(totalSpinTimes > 0);
  FreeButton->Object().SetActive(totalSpinTimes <= 0);
  NoThanksButton->Object().SetActive(false);
}

void LuckSpinUI::OnFrame() {
  // Compares with the rotation at the last tick, not at the last frame, so small steps add up
  // until they pass the limit.
  if (DegreesBetween(lastRotateAngle, rotateTrans->Rotation()) > CursorMoveAngle) TickCursor();
}

void LuckSpinUI::TickCursor() {
  lastRotateAngle = rotateTrans->Rotation();
  // Ends the previous tick and sets the cursor upright, so that ticks in quick succession all tilt
  // from the same pose.
  cursorTick.Stop();
  cursor->SetLocalRotation(kNoRotation);
  SoundExtension::PlaySound(kTickSound);
  cursorTick = Sequence(*this)
                   .Then(TweenLocalRotate(*cursor, {0, 0, kCursorTilt}, kCursorOutSeconds))
                   .Then(TweenLocalRotate(*cursor, {0, 0, 0}, kCursorBackSeconds));
}

void LuckSpinUI::OnClose(bool isShutdown, const UserData& userData) {
  AbstractAdModuleForm::OnClose(isShutdown, userData);
  // The last turn and the gift's delay must both end before the payment below, or they could still
  // reach `WinGift` or `Pay` after the form has closed.
  finalTurn.Stop();
  CancelTimers();
  giftAnimation->Reset();
  // A spin that was cut short still pays what it drew.
  if (owed && !isShutdown) Pay(*owed, {});
  spinning = false;
}

}  // namespace modara
