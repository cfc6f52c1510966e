/*
 * Plays the player's climb up the leaderboard after a level and then leads on to the success
 * dialog. OnOpen takes the ranks and scores from its payload and slides the panel in; StartShow
 * then runs the score, the title bar and the list side by side. For the climb, FindSelfCallBack
 * lifts a copy of the player's row out of the list and scrolls the list beneath it, and
 * FinishClimb hands over to the real row. selfRank tells the row renderer which entry is the
 * player's, and scrollFinish marks the end of the climb.
 */
#include "screens/leaderboard/leader_board_ui.h"

#include <fmt/format.h>

#include "bridge/ads/ad_manager.h"
#include "bridge/ads/ads_tu_key.h"
#include "engine/base/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/templates.h"
#include "engine/tween/object_tweens.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/list_view.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_tweens.h"
#include "flow/level_manager.h"
#include "foundation/constant.h"
#include "foundation/data/localization/localization_extension.h"
#include "foundation/data/proxies/user_proxy.h"
#include "foundation/ui/ui_extension.h"
#include "foundation/util/game_util.h"
#include "screens/common/level_end.h"
#include "screens/leaderboard/rank_cell.h"

namespace modara {
namespace {

constexpr float kTapPulseScale = 1.05f;
constexpr float kTapPulseSeconds = 1;
constexpr float kCloseDelay = 2;
constexpr float kPanelStartY = -812;
/// The x of the list's content, where it is placed and wherever the climb takes it.
constexpr float kContentX = 4;
constexpr float kPanelSlideSeconds = 0.3f;
constexpr float kScoreCountSeconds = 2;
constexpr float kBarSeconds = 1;
constexpr float kFullBarSeconds = 2;
constexpr float kLiftScale = 1.2f;
constexpr float kLiftSeconds = 0.2f;
constexpr float kClimbSeconds = 2;
constexpr float kTitleSlideSeconds = 1;
constexpr float kTitleFollowDelay = 0.5f;
constexpr float kOldTitleLeave = 3;
constexpr float kNextTitleSeconds = 0.8f;

// Rounds to a whole number, since the tween passes through fractions.
std::string ScoreMarkup(float score) { return fmt::format("<color=#FEFF53>{:.0f}</color>", score); }

}  // namespace

void LeaderBoardUI::Describe(Fields& fields) {
  UGuiForm::Describe(fields);
  fields.Required("levelText", levelText);
  fields.Required("scoreText", scoreText);
  fields.Required("oldTitleText", oldTitleText);
  fields.Required("newTitleText", newTitleText);
  fields.Required("newnewTitleText", newnewTitleText);
  fields.Required("oldTitlePosition", oldTitlePosition);
  fields.Required("newTitlePosition", newTitlePosition);
  fields.Required("newnewTitlePosition", newnewTitlePosition);
  fields.Required("progressImage", progressImage);
  fields.Required("closeButton", closeButton);
  fields.Required("tapText", tapText);
  fields.Required("panel", panel);
  fields.Required("ScoreHeat", ScoreHeat);
  fields.Required("scrollView", scrollView);
  fields.Optional("UpViewHalf", UpViewHalf);
  fields.Optional("DownViewHalf", DownViewHalf);
  fields.Required("editPnl", editPnl);
  fields.Required("field", field);
  fields.Required("btnDone", btnDone);
  fields.Handler("OnClickDone", &LeaderBoardUI::OnClickDone);
  fields.Handler("OnClickCloseEdit", &LeaderBoardUI::OnClickCloseEdit);
  fields.Handler("OnTextChange", &LeaderBoardUI::OnTextChange);
}

void LeaderBoardUI::OnCreate() {
  UGuiForm::OnCreate();
  tapPulse = TweenScale(*tapText, kTapPulseScale, kTapPulseSeconds).Ease(Ease::InOutSine).Yoyo();
  // Set once per form object. The renderer reads playerInfos, selfRank and scrollFinish each time
  // a row is drawn, so these must be up to date before the list is rendered.
  scrollView->SetRenderer(*this,
                          [this](int index, SceneObject& row) { OnItemRenderer(index, row); });
}

void LeaderBoardUI::OnOpen(const UserData& userData) {
  UGuiForm::OnOpen(userData);
  const auto* payload = userData.Find<LeaderBoardUIData>();
  if (!payload) {
    Log::Error("The leaderboard was opened without its ranks.");
    // OnClose still opens the success dialog, so a missing payload doesn't strand the player here.
    Close();
    return;
  }
  leaderBoardUIData = *payload;
  const int storedLevel = LevelEnd::StoredLevel();
  levelText->SetText(LevelEnd::IsRewardLevel()
                         ? UiText(Constant::Text::BonusLevel)
                         : UiText(Constant::Text::LevelCaption, storedLevel - 1));

  // Closing is possible after 2 seconds, while slide, lift and climb take about 0.3 + 0.2 + 2 =
  // 2.5. The form can therefore be closed in the middle of the climb.
  closeButton->SetInteractable(false);
  CancelTimers();
  After(kCloseDelay, [this] { closeButton->SetInteractable(true); });

  const int curRank = leaderBoardUIData.curRank;
  const int upRank = leaderBoardUIData.upRank;
  // Asks for the rows from the final rank, with UpViewHalf more above it, down to DownViewHalf
  // below the old one. If both halves were 5, a climb of 10 from rank 100 would ask for 5 + 10 + 5
  // + 1 = 21 entries with 100 - 10 - 5 = 85 as the second argument.
  playerInfos = ProxyManager::UserProxy()->GetFakeUserNameList(
      UpViewHalf + upRank + DownViewHalf + 1, curRank - upRank - UpViewHalf);
  // Cleared before InitRank, whose item count can cause rows to be drawn.
  selfCell = nullptr;
  scrollFinish = false;
  InitRank(curRank, upRank);

  // A slide still running from an earlier opening would otherwise call StartShow as well.
  StopTweens(panel->Object());
  panel->SetAnchoredPosition({0, kPanelStartY});
  TweenAnchoredMove(*panel, Axis::Y, 0, kPanelSlideSeconds).Ease(Ease::OutSine).OnComplete([this] {
    StartShow();
  });

  AdManager::Instance().hideBannerAD();
  editPnl->SetActive(false);
}

void LeaderBoardUI::InitRank(int curRank, int upRank) {
  upselfRank = upRank;
  selfRank = curRank;
  // The rank that belongs to index 0 of the list; the scroll positions are counted from it.
  Min = curRank - upRank - UpViewHalf;
  scrollView->SetItemCount(static_cast<int>(playerInfos.size()));
}

float LeaderBoardUI::ListHeight() const { return UiRect::Of(scrollView->Object()).Size().y; }

// Places the list for the start of the climb. With a view 800 high, rows of 100, curRank 100 and
// Min 85, y is -400 + 100 * 16 = 1200. CellSizeY must have been set by then, as StartShow does.
void LeaderBoardUI::UpdateRank(int curRank, int upRank) {
  InitRank(curRank, upRank);
  scrollView->StopMovement();
  scrollView->Content().SetAnchoredPosition(
      {kContentX, -ListHeight() / 2 + CellSizeY * static_cast<float>(curRank - Min + 1)});
  StartRoutine(FindSelfCallBack());
}

void LeaderBoardUI::OnItemRenderer(int index, SceneObject& row) {
  const Ref<RankCell> cell = row.Get<RankCell>();
  if (!cell || index < 0 || index >= std::ssize(playerInfos)) return;
  const PlayerInfo& entry = playerInfos[index];
  cell->SetInfo(entry);
  cell->EditClickCB = [this](RankCell& edited) { ShowEdit(edited); };
  const bool self = selfRank == entry.rank;
  cell->SetIsSelf(self);
  if (self) {
    selfRankData = entry;
    selfCell = cell;
    const int score =
        scrollFinish ? leaderBoardUIData.curTotalScore : leaderBoardUIData.lastTotalScore;
    cell->ScoreText()->SetText(std::to_string(score));
  } else if (selfCell == cell) {
    selfCell = nullptr;
  }
}

void LeaderBoardUI::StartShow() {
  const LeaderBoardUIData& data = leaderBoardUIData;
  StopTweens(*scoreText);
  TweenValue(*scoreText, static_cast<float>(data.lastTotalScore),
             static_cast<float>(data.curTotalScore), kScoreCountSeconds,
             [this](float score) { scoreText->SetText(ScoreMarkup(score)); });

  UiRect::Of(newTitleText->Object()).SetPivot({1, 1});
  oldTitleText->Object().SetPosition(oldTitlePosition->Position());
  newTitleText->Object().SetPosition(newTitlePosition->Position());
  newnewTitleText->Object().SetPosition(newnewTitlePosition->Position());
  progressImage->SetFillAmount(data.lastProgress);

  const UserProxy& user = *ProxyManager::UserProxy();
  StopTweens(*progressImage);
  if (user.Rank().currentTitleProgress != 0) {
    oldTitleText->SetText(user.GetTitle());
    newTitleText->SetText(user.GetNextTitle());
    TweenFill(*progressImage, user.Rank().GetProgress(), kBarSeconds);
  } else {
    oldTitleText->SetText(user.GetLastTitle());
    newTitleText->SetText(user.GetTitle());
    newnewTitleText->SetText(user.GetNextTitle());
    TweenFill(*progressImage, 1, kFullBarSeconds).OnComplete([this] {
      progressImage->SetFillAmount(0);
      ChangeTitleAniamtion();
    });
  }

  CellSizeY = scrollView->RowHeight() + scrollView->Spacing();
  scrollFinish = false;
  UpdateRank(data.curRank, data.upRank);
}

Routine LeaderBoardUI::FindSelfCallBack() {
  while (!selfCell) co_await NextFrame();

  const RankCell& original = *scrollView->RowTemplate().Object().Get<RankCell>();
  RankCell& copy = Instantiate(original, Ref<SceneObject>(&Object()));
  copy.Object().SetActive(true);
  UiRect::Of(copy.Object()).SetSize(UiRect::Of(selfCell->Object()).Size());
  copy.Object().SetPosition(selfCell->Object().Position());
  copy.SetInfo(selfRankData);
  copy.EditClickCB = [this](RankCell& edited) { ShowEdit(edited); };
  copy.SetIsSelf(true);
  copy.ScoreText()->SetText(std::to_string(leaderBoardUIData.lastTotalScore));
  extract = Ref<RankCell>(&copy);
  co_await NextFrame();

  const float target = std::max(
      0.0f, -ListHeight() / 2 + CellSizeY * static_cast<float>(selfRank - upselfRank - Min));
  TweenScale(extract->Object(), kLiftScale, kLiftSeconds);
  co_await Seconds(kLiftSeconds);
  if (!extract) co_return;

  const LeaderBoardUIData& data = leaderBoardUIData;
  Text& rankText = *extract->RankText();
  TweenValue(rankText, static_cast<float>(data.curRank),
             static_cast<float>(data.curRank - data.upRank), kClimbSeconds,
             [&rankText](float rank) { rankText.SetText(fmt::format("{:.0f}", rank)); })
      .Ease(Ease::OutCubic);
  Text& scoreLabel = *extract->ScoreText();
  TweenValue(scoreLabel, static_cast<float>(data.lastTotalScore),
             static_cast<float>(data.curTotalScore), kClimbSeconds,
             [&scoreLabel](float score) { scoreLabel.SetText(fmt::format("{:.0f}", score)); })
      .Ease(Ease::OutCubic);
  selfRank = -1;
  scrollView->RenderRows();
  TweenAnchoredMove(scrollView->Content(), {kContentX, target}, kClimbSeconds).Ease(Ease::OutCubic);
  co_await Seconds(kClimbSeconds);
  if (!extract) co_return;
  FinishClimb();
}

void LeaderBoardUI::FinishClimb() {
  selfRank = leaderBoardUIData.curRank - leaderBoardUIData.upRank;
  scrollView->RenderRows();
  if (selfCell) selfCell->Object().SetActive(false);
  const Ref<RankCell> copy = extract;
  Sequence(copy->Object()).Then(TweenScale(copy->Object(), 1, kLiftSeconds)).OnComplete([this] {
    if (selfCell) {
      selfCell->Object().SetActive(true);
      selfCell->ScoreText()->SetText(std::to_string(leaderBoardUIData.curTotalScore));
    }
    if (extract) extract->Object().SetActive(false);
    // Only now is the player's own row where a rename would show.
    scrollFinish = true;
  });
}

void LeaderBoardUI::ChangeTitleAniamtion() {
  UiRect& newRect = UiRect::Of(newTitleText->Object());
  TweenPivot(newRect, {0, newRect.Pivot().y}, kTitleSlideSeconds);
  TweenMove(newTitleText->Object(), Axis::X, oldTitlePosition->Position().x, kTitleSlideSeconds)
      .Ease(Ease::InOutBack);
  SceneObject& old = oldTitleText->Object();
  TweenMove(old, Axis::X, old.Position().x - kOldTitleLeave, kTitleSlideSeconds)
      .Delay(kTitleFollowDelay);
  TweenMove(newnewTitleText->Object(), Axis::X, newTitlePosition->Position().x, kNextTitleSeconds)
      .Delay(kTitleFollowDelay);
}

void LeaderBoardUI::ShowEdit(RankCell& cell) {
  if (!scrollFinish) return;
  editPnl->SetActive(true);
  rankCell = Ref<RankCell>(&cell);
  field->SetText("");
  btnDone->SetInteractable(false);
}

void LeaderBoardUI::OnTextChange(const std::string& text) {
  btnDone->SetInteractable(!text.empty());
}

void LeaderBoardUI::OnClickDone() {
  const std::string name = field->GetText();
  if (name.empty()) return;
  UserProxy::SetUserName(name);
  editPnl->SetActive(false);
  if (rankCell) rankCell->SetIsSelf(rankCell->IsSelf());
}

void LeaderBoardUI::OnClickCloseEdit() { editPnl->SetActive(false); }

void LeaderBoardUI::OnClose(bool isShutdown, const UserData& userData) {
  UGuiForm::OnClose(isShutdown, userData);
  CancelTimers();
  if (extract) extract->Object().Destroy();
  extract = nullptr;
  selfCell = nullptr;
  scrollView->Clear();
  if (isShutdown || GameUtil::IsApplicationQuiting()) return;
  UIExtension::OpenUIForm(UIFormType::SuccessDialog, LevelManager::Instance().CurrentSuccessData);
  AdManager::Instance().showInterstitialAD(AdsTuKey::kindra_level_finish_1_F);
}

}  // namespace modara
