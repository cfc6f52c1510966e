/*
 * Runs a timed choice of one group pose. `ShowKickList` resets the flags and the countdown and
 * refills the cells; after that `OnFrame` shortens the bar until a tap reaches `Choose` or the
 * time is up. Both ways end in `SendPlaySettlementAni`, where `isSended` lets the first one win
 * and also stops the countdown. `isAd`, which the cells set and clear through their callbacks,
 * only holds the countdown, so an ad costs the player no time.
 */
#include "runner/main_form/game_props_inner_ui.h"

#include "bridge/services/ab_test_manager.h"
#include "bridge/services/tlog.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/scene/fields.h"
#include "engine/ui/ui_rect.h"
#include "flow/level_manager.h"
#include "foundation/data/proxies/item_proxy.h"
#include "foundation/data/proxies/user_proxy.h"
#include "foundation/data/tables/tables.h"
#include "foundation/util/event_manager.h"
#include "foundation/util/time_util.h"
#include "runner/ending/level_helper.h"
#include "runner/main_form/pose_offer.h"

namespace modara {
namespace {

constexpr float totalProcessLength = 260;
constexpr float kCountdownSeconds = 3;
/// The same three seconds, at the time scale of the sped-up ending.
constexpr float kSpedUpCountdownSeconds = 4.8f;
constexpr int kSecondsBetweenShowEvents = 5;

}  // namespace

void GamePropsInnerUI::Describe(Fields& fields) {
  fields.Required("grid", grid);
  fields.Required("temp", temp);
  fields.Required("process", process);
  fields.Required("CellCnt", CellCnt);
}

void GamePropsInnerUI::OnInit(const UserData& userData) {
  InnerForm::OnInit(userData);
  slotList.Init(temp, grid->Object(), /*hideTemplate=*/true);
}

void GamePropsInnerUI::OnOpen(const UserData&) {
  EventManager::Instance().AddEventListener(Constant::Event::GamePropChange,
                                            {*this, &GamePropsInnerUI::OnGamePropChange});
  // This draws an offer even before the first `ShowKickList`, with `PeopleCnt` at its default of
  // 2. `ShowKickList` then replaces it with one for the real team.
  RefreshUI();
}

void GamePropsInnerUI::OnClose(const UserData&) {
  EventManager::Instance().RemoveEventListener(Constant::Event::GamePropChange,
                                               {*this, &GamePropsInnerUI::OnGamePropChange});
}

void GamePropsInnerUI::ShowKickList(int peopleCnt) {
  PeopleCnt = peopleCnt;
  // Showing the picker again within 5 seconds is not logged a second time: after an event at 100,
  // a call at 105 logs nothing and one at 106 does.
  if (const int64_t now = TimeUtils::NowTimeStamp();
      now - mLastSendTime > kSecondsBetweenShowEvents) {
    TLog::Add("action_pnl_show", {{"level", LevelManager::Instance().mCurrentLevel().Id}});
    mLastSendTime = now;
  }
  isSended = false;
  isAd = false;
  Toggle = showToggle =
      ABTestManager::SpeedupEnding() ? kSpedUpCountdownSeconds : kCountdownSeconds;
  Object().SetActive(true);
  SetUpProcess(1);
  RefreshUI();
}

void GamePropsInnerUI::RefreshUI() {
  Poses owned;
  Poses locked;
  for (const DRCombinatePose* pose : TableOf<DRCombinatePose>().All()) {
    // A pose is made for a fixed number of people, so the size must match exactly.
    if (pose->PlayerNum != PeopleCnt) continue;
    (ProxyManager::ItemProxy()->HasItem(pose->Id) ? owned : locked).push_back(pose);
  }
  const Poses offer = DrawPoseOffer(std::move(owned), std::move(locked),
                                    ProxyManager::UserProxy()->GetAniId(PeopleCnt), CellCnt);

  slotList.SetCount(static_cast<int>(offer.size()));
  for (int i = 0; i < slotList.Count(); ++i) {
    // The cells are children of this object, so they can't outlive it.
    GamePropItem& cell = *slotList.GetSlot(i);
    cell.SetInfo(*offer[i]);
    cell.selectCb = [this](int id) { Choose(id); };
    cell.adDisplay = [this] { isAd = true; };
    cell.adDismiss = [this] { isAd = false; };
  }
  if (offer.empty()) return;
  // The first cell is what the countdown sends if nobody taps.
  selectingMove = offer.front()->Id;
  slotList.GetSlot(0)->SetSelected(true);
}

void GamePropsInnerUI::SetUpProcess(float percentage) {
  // The height stays as laid out; a percentage of 0.5 gives a width of 130.
  process->SetSizeDelta({percentage * totalProcessLength, process->SizeDelta().y});
}

void GamePropsInnerUI::OnFrame() {
  if (isSended || isAd) return;
  // The clamp makes the last step land on exactly 0, which the comparison below relies on: 0.01
  // left and a frame of 0.02 give 0, not -0.01.
  showToggle = std::max(showToggle - Time::Delta(), 0.0f);
  SetUpProcess(showToggle / Toggle);
  if (showToggle == 0) SendPlaySettlementAni(selectingMove);
}

void GamePropsInnerUI::Choose(int id) {
  selectingMove = id;
  for (int i = 0; i < slotList.Count(); ++i) slotList.GetSlot(i)->SetSelected(false);
  SendPlaySettlementAni(id);
  // A tapped pose is stored for this team size; one that the countdown sends is not.
  ProxyManager::UserProxy()->SetSelectedAniId(PeopleCnt, id);
}

void GamePropsInnerUI::SendPlaySettlementAni(int id) {
  // The flag is tested and set in one step, so a tap and the countdown can't both send a pose. An
  // id that the table doesn't have still closes the picker, but selects no pose.
  if (std::exchange(isSended, true)) return;
  if (const DRCombinatePose* pose = TableOf<DRCombinatePose>().Find(id)) {
    LevelHelper::Instance().SelectTeamPose(*pose);
  }
  Log::Info(" Selected AniId ={}", id);
  Object().SetActive(false);
}

}  // namespace modara
