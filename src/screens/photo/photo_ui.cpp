/*
 * Runs the photo screen from opening to leaving. OnOpen checks the payload, fills the photo slots
 * and resets the counters; then the flash, the photos with their counters, and one comment loop
 * for each anchor run side by side. A loop alternates between ShowComment and OnCommentHide until
 * OnClose cancels the timers and stops the bubbles. The two buttons share isClickClose, so one
 * opening is left by a single route.
 */
#include "screens/photo/photo_ui.h"

#include <fmt/format.h>

#include "bridge/ads/ad_manager.h"
#include "bridge/ads/ads_tu_key.h"
#include "bridge/services/tlog.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/fields.h"
#include "engine/tween/object_tweens.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_tweens.h"
#include "flow/level_manager.h"
#include "foundation/data/proxies/user_proxy.h"
#include "foundation/data/tables/tables.h"
#include "foundation/ui/payloads/photo_data.h"
#include "foundation/ui/payloads/success_data.h"
#include "foundation/ui/ui_extension.h"
#include "modes/story/dialog_manager.h"
#include "screens/common/level_end.h"
#include "screens/leaderboard/leader_board_ui_data.h"
#include "screens/photo/comment_cell.h"
#include "screens/photo/success_photo_ui.h"

namespace modara {
namespace {

constexpr float kFlashDelay = 0.2f;
constexpr float kFlashSeconds = 1;
constexpr float kPhotoInterval = 0.4f;
constexpr float kPhotoGrowSeconds = 0.8f;
constexpr float kPhotoSpin = 540;
constexpr float kCountDelay = 0.4f;
constexpr float kCountSeconds = 1.6f;
constexpr float kPanelAway = 812;
constexpr float kPanelAwaySeconds = 0.5f;
constexpr int kFirstLevelWithStory = 4;

// This takes the comment ids to run from 1 without gaps. The table must not be empty, which OnOpen
// checks before the first draw.
int RandomCommentId(const DataTable<DRComment>& table) {
  return Random::Range(1, table.Count() + 1);
}

}  // namespace

void PhotoUI::Describe(Fields& fields) {
  UGuiForm::Describe(fields);
  fields.Required("cameraLight", cameraLight);
  fields.Required("TopPnl", TopPnl);
  fields.Required("temp", temp);
  fields.Required("commentTemp", commentTemp);
  fields.Required("loveText", loveText);
  fields.Required("retweetText", retweetText);
  fields.Required("comments", comments);
  fields.Required("hearts", hearts);
  fields.Required("pnl", pnl);
  // A form may lack this button, so OnOpen tests the reference before it uses it.
  fields.Optional("leaderBoardButton", leaderBoardButton);
  fields.Handler("OnClickNext", &PhotoUI::OnClickNext);
  fields.Handler("OnClickLeaderBoard", &PhotoUI::OnClickLeaderBoard);
}

void PhotoUI::OnInit(const UserData& userData) {
  UGuiForm::OnInit(userData);
  photoList.Init(temp, Ref<SceneObject>(&Object()), /*hideTemplate=*/true);
  commentList.Init(commentTemp, Ref<SceneObject>(&Object()), /*hideTemplate=*/true);
  drComments = TableOf<DRComment>();
  initHearPos.clear();
  for (const Ref<SceneObject>& heart : hearts) initHearPos.push_back(heart->Position());
}

void PhotoUI::OnOpen(const UserData& userData) {
  UGuiForm::OnOpen(userData);
  TLog::Add("photo_pnl_show", {{"level", LevelEnd::EntryId()}});
  const auto* payload = userData.Find<std::shared_ptr<PhotoData>>();
  // The payload can be absent, hold a null pointer, or lack its photos or layout. Each case closes
  // the form before the members below are touched.
  if (!payload || !*payload || !(*payload)->Photos || !(*payload)->photoRect) {
    Log::Error("The photo screen was opened without its photos.");
    Close();
    return;
  }
  m_PhotoData = *payload;
  isClickClose = false;

  const DRPhotoRect& layout = *m_PhotoData->photoRect;
  const PhotoData::PhotoList& photos = *m_PhotoData->Photos;
  // The layout keeps its places in parallel columns, so the shortest one sets the limit. With
  // columns of 5, 5, 5, 4 and 5 entries and 6 photos, 4 photos are shown and the mismatch is
  // logged.
  const size_t places =
      std::min({layout.PhotoWidth.size(), layout.PhotoHeight.size(), layout.AnchoredX.size(),
                layout.AnchoredY.size(), layout.RotationZ.size()});
  if (photos.size() > places) {
    Log::Error("The photo layout {} has room for {} photos, not {}.", layout.Id, places,
               photos.size());
  }
  const int shown = static_cast<int>(std::min(photos.size(), places));
  photoList.SetCount(shown, true);
  // Slot 0 is left unused, so bubble i belongs to anchor i - 1. Five anchors make six slots, of
  // which 1 to 5 are shown.
  commentList.SetCount(static_cast<int>(comments.size()) + 1, false);

  // RefreshPhoto adds to these totals, so they have to start from zero at each opening.
  loveCnt = retweetCnt = 0;
  loveText->SetText("0");
  retweetText->SetText("0");
  // Leaving slides this panel away, and the same form can be opened again. The slide is stopped
  // first, or it would go on moving the panel after the reset.
  StopTweens(pnl->Object());
  pnl->SetAnchoredPosition({0, 0});

  for (int i = 0; i < shown; ++i) {
    SuccessPhotoUI& slot = *photoList.GetSlot(i);
    slot.Object().SetParent(TopPnl, Keep::LocalPose);
    slot.Object().SetLocalScale(Vec3(0));
    // The border is added on both sides, so a layout width of 200 makes a print 210 wide.
    slot.ChangePhoto(photos[i], static_cast<float>(layout.PhotoWidth[i]) + 2 * PhotoBoaderWidth,
                     static_cast<float>(layout.PhotoHeight[i]) + 2 * PhotoBoaderWidth,
                     static_cast<float>(layout.AnchoredX[i]),
                     static_cast<float>(layout.AnchoredY[i]),
                     static_cast<float>(layout.RotationZ[i]));
  }

  StopTweens(*cameraLight);
  cameraLight->SetColor(kWhite);
  TweenAlpha(*cameraLight, 0, kFlashSeconds).Delay(kFlashDelay);
  RefreshPhoto();

  // The leaderboard route never opens a dialogue, so the button is hidden when the level has a
  // story to show.
  if (leaderBoardButton) leaderBoardButton->Object().SetActive(StoryDialogue() == 0);
  if (drComments.Count() == 0) {
    Log::Error("The Comment table is empty, so the photos get no comments.");
    return;
  }
  // The random delays keep the bubbles from popping up in step.
  for (int i = 1; i < commentList.Count(); ++i) ShowComment(i, Random::Range(0.0f, 1.0f));
}

void PhotoUI::RefreshPhoto() {
  for (int i = 0; i < photoList.Count(); ++i) {
    SceneObject& slot = photoList.GetSlot(i)->Object();
    StopTweens(slot);
    // The photos overlap in time: the third starts after 0.8 seconds and is fully grown at 1.6,
    // while the second is done at 1.2.
    Sequence(slot)
        .Wait(static_cast<float>(i) * kPhotoInterval)
        .Then(TweenScale(slot, 1, kPhotoGrowSeconds).Ease(Ease::InSine))
        .With(TweenSpinFrom(slot, {0, 0, kPhotoSpin}, kPhotoGrowSeconds).Ease(Ease::InSine));
    // Each photo makes its own draw, and the sums are complete before the first photo appears.
    // Three photos with a GoodCount of 2 end between 300 and 600 likes.
    const auto [likes, retweets] = CalculateFansCount(m_PhotoData->GoodCount);
    loveCnt += likes;
    retweetCnt += retweets;
  }
  const auto count = [](Text& label, int target) {
    StopTweens(label);
    // The label captured here is the Text object itself and nothing local to this function, so it
    // can still be used after RefreshPhoto returns.
    TweenValue(label, 0.0f, static_cast<float>(target), kCountSeconds, [&label](float value) {
      label.SetText(fmt::format("{:.0f}", value));
    }).Delay(kCountDelay);
  };
  count(*loveText, loveCnt);
  count(*retweetText, retweetCnt);
}

// Three or more share the top range, and everything below 2, zero included, shares the lowest.
std::pair<int, int> PhotoUI::CalculateFansCount(int goodCount) {
  if (goodCount >= 3) return {Random::Range(300, 500), Random::Range(70, 90)};
  if (goodCount == 2) return {Random::Range(100, 200), Random::Range(50, 69)};
  return {Random::Range(50, 99), Random::Range(30, 49)};
}

void PhotoUI::ShowComment(int slot, float delay) {
  // The id is drawn now, but the row is looked up when the timer fires. If no row has that id,
  // this anchor's loop ends for the rest of the opening, because only a hidden bubble starts the
  // next one.
  const int commentId = RandomCommentId(drComments);
  timerList.push_back(After(delay, [this, slot, commentId] {
    const DRComment* row = drComments.Find(commentId);
    if (!row) return;
    commentList.GetSlot(slot)->Show(
        *comments[slot - 1], [this](CommentCell& cell) { OnCommentHide(cell); }, *row);
  }));
}

void PhotoUI::OnCommentHide(CommentCell& cell) {
  const float delay = Random::Range(0.2f, 0.8f);
  const int slot = commentList.GetSlotIndex(Ref<CommentCell>(&cell));
  // A closed form ends the loop here. The lower bound turns away slot 0, which has no anchor.
  if (!IsOpen() || slot < 1) return;
  ShowComment(slot, delay);
  // Each round adds a timer, so the finished ones are dropped to keep the list from growing while
  // the screen stays open.
  std::erase_if(timerList, [](const Timer& timer) { return timer.IsDone(); });
}

int PhotoUI::StoryDialogue() const {
  const DRLevel* row = LevelEnd::RunnerLevel();
  // A dialogue needs both a positive id and a stored level of at least 4. At stored level 3, a row
  // with DialogId 12 still gives 0.
  if (!row || row->DialogId <= 0 || LevelEnd::StoredLevel() < kFirstLevelWithStory) return 0;
  return row->DialogId;
}

bool PhotoUI::LeaveOnce() {
  // The exchange returns the old flag, so the first caller alone gets true and starts the slide.
  if (std::exchange(isClickClose, true)) return false;
  TweenAnchoredMove(*pnl, {0, kPanelAway}, kPanelAwaySeconds).Ease(Ease::OutCirc);
  return true;
}

void PhotoUI::OnClickNext() {
  // The flag is tested before the event is logged, so repeated clicks are not counted. LeaveOnce
  // then sets it, and its result needs no check.
  if (isClickClose) return;
  TLog::Add("photo_next_btn_click", {{"level", LevelEnd::EntryId()}});
  LeaveOnce();
  AdManager::Instance().showInterstitialAD(AdsTuKey::kindra_level_finish_1_F);
  if (const int dialogue = StoryDialogue()) {
    DialogManager::OpenDialogScene(dialogue);
  } else {
    UIExtension::OpenUIForm(UIFormType::SuccessDialog, LevelManager::Instance().CurrentSuccessData);
  }
  Close();
}

void PhotoUI::OnClickLeaderBoard() {
  if (!LeaveOnce()) return;
  const std::shared_ptr<SuccessData>& reward = LevelManager::Instance().CurrentSuccessData;
  // The progress has to be read before LeaderBoardUIData::Create moves the rank and title on, or
  // the bar would start from the new value.
  const float lastProgress = ProxyManager::UserProxy()->Rank().GetProgress();
  // Without a stored reward the score is 0; otherwise the fraction of the amount is cut off.
  const int score = reward ? static_cast<int>(reward->CurrencyCount) : 0;
  // The leaderboard shows the interstitial when it closes, and then the success dialog.
  UIExtension::OpenUIForm(UIFormType::GlobalLeaderBoardUI,
                          LeaderBoardUIData::Create(lastProgress, score));
  Close();
}

void PhotoUI::OnClose(bool isShutdown, const UserData& userData) {
  UGuiForm::OnClose(isShutdown, userData);
  isClickClose = false;
  // Pending timers hold this form and would show bubbles on it after it has closed.
  for (const Timer& timer : timerList) timer.Cancel();
  timerList.clear();
  // A bubble that is still up would otherwise start a second stream at the next opening.
  for (int i = 0; i < commentList.Count(); ++i) {
    if (const Ref<CommentCell> cell = commentList.GetSlot(i)) {
      StopTweens(cell->Object());
      cell->Object().SetActive(false);
    }
  }
}

}  // namespace modara
