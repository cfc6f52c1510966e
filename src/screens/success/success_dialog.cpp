/*
 * Runs the dialog of a won level from its opening to the next step of the game. OnOpen resets what
 * an earlier opening left, cuts the pointer's range into segments, starts the swing and delays the
 * buttons by timers. The swing's updates store the pointer's angle, and ArrowIndex turns it into a
 * multiplier, both for the amount shown and for the payment after an ad. Timers and tweens capture
 * the dialog, so OnClose stops them before it picks the following screen.
 */
#include "screens/success/success_dialog.h"

#include <fmt/format.h>

#include "bridge/ads/ads_tu_key.h"
#include "bridge/services/servers/game_server.h"
#include "bridge/services/tlog.h"
#include "engine/base/log.h"
#include "engine/scene/fields.h"
#include "engine/tween/object_tweens.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "flow/level_manager.h"
#include "foundation/constant.h"
#include "foundation/data/localization/localization_extension.h"
#include "foundation/data/proxies/user_proxy.h"
#include "foundation/ui/payloads/success_data.h"
#include "foundation/ui/sorting/ui_depth.h"
#include "foundation/ui/ui_extension.h"
#include "foundation/util/game_util.h"
#include "screens/common/level_end.h"
#include "screens/common/number_text.h"
#include "screens/success/next_level.h"
#include "screens/success/unlock_dialog_data.h"
#include "screens/theme/theme_lookup.h"

namespace modara {
namespace {

constexpr float kCoinsWithoutPayload = 100;
// The swing runs from +30 to -30 degrees, and ArrowIndex also takes this as the limit above which
// an angle is a wrapped negative one. A new value has to fit the Max and Min of the segments too.
constexpr float kStartAngle = 30;
constexpr float kSwingSeconds = 0.8f;
constexpr float kAdPulseScale = 0.8f;
constexpr float kAdPulseSeconds = 1;
constexpr float kButtonsDelay = 3;
constexpr float kDeclineDelay = 1;
constexpr float kThemeFillSeconds = 0.5f;
constexpr float kAdRaise = 50;
/// The segment that has the highest multiplier, and its own highlight.
constexpr int kTopSegment = 2;

}  // namespace

void SuccessDialog::Describe(Fields& fields) {
  UGuiFormWithAd::Describe(fields);
  fields.Required("pointerImage", pointerImage);
  fields.Required("claimBtnText", claimBtnText);
  fields.Required("defaultCashText", defaultCashText);
  fields.Required("levelText", levelText);
  fields.Required("defaultGo", defaultGo);
  fields.Required("closeBtn", closeBtn);
  fields.Required("adGo", adGo);
  fields.Required("cloth", cloth);
  fields.Required("cloth_mask", cloth_mask);
  fields.Required("precentText", precentText);
  fields.Optional("precentBar", precentBar);
  fields.Required("ClothGo", ClothGo);
  fields.Required("IconGo", IconGo);
  fields.Required("Rates", Rates);
  fields.Required("rateTexts", rateTexts);
  fields.Optional("white", white);
  fields.Required("red", red);
  fields.Required("green", green);
  fields.Optional("depth", depth);
  fields.Optional("Max", Max);
  fields.Optional("Min", Min);
  fields.Handler("OnClickAdsButton", &SuccessDialog::OnClickAdsButton);
  fields.Handler("onCloseClcik", &SuccessDialog::onCloseClcik);
  fields.Handler("OnClickDefault", &SuccessDialog::OnClickDefault);
}

void SuccessDialog::OnInit(const UserData& userData) {
  UGuiFormWithAd::OnInit(userData);
  // The dialog shows its ad itself, once its buttons are there.
  isAutoShowAd = false;
  defaultHome = defaultGo->Object().LocalPosition();
  adHome = adGo->LocalPosition();
}

void SuccessDialog::OnOpen(const UserData& userData) {
  UGuiFormWithAd::OnOpen(userData);
  isNativeAdShow = false;
  adGate.Reset();
  SetButtonsRaised(false);
  TLog::Add("success_pnl_show", {{"level", LevelEnd::EntryId()}});

  const auto* payload = userData.Find<std::shared_ptr<SuccessData>>();
  if (!payload && !userData.IsEmpty())
    Log::Error("The success dialog was given a foreign payload.");
  // No segment has the index -1, so the first swing update counts as a change of segment.
  preIndex = -1;
  m_SuccessData = payload ? *payload : nullptr;

  pointerImage->Object().SetLocalEuler({0, 0, kStartAngle});
  adGo->SetLocalScale(Vec3(1));
  // Cleared here because CheckUnlockState writes it only when the won level has a theme.
  unlockClothes = false;
  BuildSegments();

  currencyValue = m_SuccessData ? m_SuccessData->CurrencyCount : kCoinsWithoutPayload;
  defaultCashText->SetText(fmt::format("+{}", currencyValue));
  const int storedLevel = LevelEnd::StoredLevel();
  // The stored level is one past the level won: a stored 8 gives the caption number 7.
  levelText->SetText(LevelEnd::IsRewardLevel()
                         ? UiText(Constant::Text::BonusLevel)
                         : UiText(Constant::Text::LevelCaption, storedLevel - 1));
  StartPointShake();

  defaultGo->Object().SetActive(false);
  closeBtn->SetActive(false);
  defaultGo->SetEnabled(true);
  // Left over from an opening that was closed early.
  CancelTimers();
  After(kButtonsDelay, [this] {
    // Both buttons appear after 3 seconds, but defaultGo stays disabled until 4 seconds after the
    // opening.
    defaultGo->SetEnabled(false);
    defaultGo->Object().SetActive(true);
    closeBtn->SetActive(true);
    ShowNativeAd();
    After(kDeclineDelay, [this] { defaultGo->SetEnabled(true); });
  });

  CheckUnlockState();
  RecordResult();
  TLog::Add("network_available", {{"if", GameUtil::CheckNetworkOk() ? "1" : "0"}});
  GameServer::Instance().SendKeyAction("game_level", [](bool ok, const JsonView&) {
    TLog::Add("key_behavior_request", {{"if", ok ? "1" : "0"}});
  });
}

void SuccessDialog::BuildSegments() {
  if (rateTexts.size() != Rates.size()) {
    Log::Error("The success dialog has {} multipliers and {} labels.", Rates.size(),
               rateTexts.size());
    return;
  }
  const auto n = static_cast<float>(Rates.size());
  angles.clear();
  // n segments need n + 1 edges, running down from Max. With five multipliers between 30 and -30
  // the edges are 30, 18, 6, -6, -18 and -30.
  for (size_t k = 0; k <= Rates.size(); ++k) {
    angles.push_back(Max - static_cast<float>(k) * (Max - Min) / n);
  }
  for (size_t i = 0; i < Rates.size(); ++i) {
    rateTexts[i]->SetText(fmt::format("X{}", Rates[i]));
    rateTexts[i]->SetColor(white);
  }
}

void SuccessDialog::StartPointShake() {
  StopTweens(*adGo);
  adPulse = TweenScale(*adGo, kAdPulseScale, kAdPulseSeconds).Ease(Ease::Linear).Yoyo();
  SceneObject& pointer = pointerImage->Object();
  StopTweens(pointer);
  // The tween is given only its end angle, so the pointer must stand at the other end of the swing
  // before it starts.
  pointer.SetLocalEuler({0, 0, kStartAngle});
  pointerSwing = TweenLocalRotate(pointer, {0, 0, -kStartAngle}, kSwingSeconds)
                     .Ease(Ease::Linear)
                     .Yoyo()
                     .OnUpdate([this] { ShowPointerAngle(); });
}

void SuccessDialog::ShowPointerAngle() {
  currentAngle = pointerImage->Object().LocalEuler().z;
  // Without multipliers ArrowIndex would still return 0, and Rates[0] would be out of range.
  if (Rates.empty()) return;
  const int i = ArrowIndex(currentAngle);
  claimBtnText->SetText(NumberText(currencyValue * static_cast<float>(Rates[i])));
  // The claim amount is written on every update, the colours only when the pointer enters another
  // segment. The second test keeps the index inside the label list.
  if (i == preIndex || i >= std::ssize(rateTexts)) return;
  ClearTextColor();
  preIndex = i;
  rateTexts[i]->SetColor(i == kTopSegment ? red : green);
}

void SuccessDialog::ClearTextColor() {
  for (const Ref<Text>& label : rateTexts) label->SetColor(white);
}

int SuccessDialog::ArrowIndex(float angle) const {
  // The swing's upper end is 30, so a larger angle is a negative one given as 0 to 360: 350
  // becomes -10. With the edges 30, 18, 6, -6, -18 and -30 that lies in segment 3.
  const float a = angle <= kStartAngle ? angle : angle - 360;
  for (int i = 0; i + 1 < std::ssize(angles); ++i) {
    if (angles[i + 1] <= a && a < angles[i]) return i;
  }
  // An angle of exactly Max also ends here, because the first segment excludes its upper edge.
  return 0;
}

void SuccessDialog::AddCurrency(float currency) {
  ProxyManager::UserProxy()->AddCoin(static_cast<int>(currency));
}

void SuccessDialog::CheckUnlockState() {
  const UserProxy& user = *ProxyManager::UserProxy();
  const std::optional<ThemePlace> place =
      FindFinishedTheme(user.ThemeLogicTable.All(), LevelEnd::StoredLevel() - 1);
  if (place) {
    indexInCurrentTheme = place->index;
    unlockClothes = place->IsLast();
  }
  const bool showTheme = place && !LevelEnd::IsRewardLevel();
  ClothGo->SetActive(showTheme);
  IconGo->SetActive(!showTheme);
  // Stopped before the early return, so that a fill from an earlier opening cannot go on when no
  // theme is shown.
  themeFill.Stop();
  if (!showTheme) return;

  // Kept in a member because OnClose hands it to the new-clothes dialog.
  unlockSprite =
      Sprite::Find("UnlockClothes/" + DRThemeLogicExtension::GetNextThemeImage(*place->row));
  cloth->SetSprite(unlockSprite);
  cloth_mask->SetSprite(unlockSprite);
  const auto count = static_cast<float>(place->levelCount);
  // The bar grows by the one level just won: the third of five levels, index 2, runs from 40% to
  // 60%.
  const float from = static_cast<float>(place->index) / count;
  const float to = static_cast<float>(place->index + 1) / count;
  themeFill = TweenValue(*this, from, to, kThemeFillSeconds, [this](float value) {
                precentText->SetText(fmt::format("{:.0f}%", value * 100));
                cloth->SetFillAmount(value);
                if (precentBar) precentBar->SetFillAmount(value);
              }).Ease(Ease::Linear);
}

void SuccessDialog::RecordResult() const {
  const LevelManager& levels = LevelManager::Instance();
  const bool runner = levels.SequenceSceneType() == SceneType::Dress;
  const int storedLevel = LevelEnd::StoredLevel();
  const int coins = ProxyManager::UserProxy()->Coin();
  if (runner && LevelEnd::IsRewardLevel()) {
    TLog::bonus_level_end(storedLevel / 4, storedLevel);
    return;
  }
  if (runner) {
    const DRLevel* row = LevelEnd::RunnerLevel();
    TLog::game_settlement(storedLevel - 1, "success", coins, row ? UiText(row->ThemeName) : "",
                          LevelEnd::BadCount());
  } else {
    TLog::game_settlement_normal(storedLevel - 1, "success", coins);
  }
  if (depth) depth->Refresh();
}

void SuccessDialog::OnClickAdsButton() {
  // A second click while the ad is pending would overwrite the angle that the reward is computed
  // from.
  if (adGate.IsPending()) return;
  clickAdAngle = currentAngle;
  pointerSwing.Stop();
  TLog::Add("success_ad_btn_click", {{"level", LevelEnd::EntryId()}});
  // The multiplier comes from the angle saved at the click; an angle of 0 among five equal
  // segments picks index 2. The event and the payment precede Close, which starts the way to the
  // next level.
  adGate.Show(
      *this, AdsTuKey::kindra_level_finish_double_R, "rewardad_successdialog_adbtn", [this] {
        TLog::Add("success_ad_suc", {{"level", LevelEnd::EntryId()}});
        const int rate = Rates.empty() ? 1 : Rates[ArrowIndex(clickAdAngle)];
        AddCurrency(static_cast<float>(static_cast<int>(currencyValue * static_cast<float>(rate))));
        Close();
      });
}

void SuccessDialog::onCloseClcik() { TakePlainCoins("success_close_btn_click"); }

void SuccessDialog::OnClickDefault() { TakePlainCoins("success_thanks_btn_click"); }

void SuccessDialog::TakePlainCoins(std::string_view clickEvent) {
  // Close can lead to another opening, which writes currencyValue anew, so the amount is copied
  // first.
  const float coins = currencyValue;
  // Closing moves the sequence on, and the click belongs to the level that was won.
  const int level = LevelEnd::EntryId();
  Close();
  AddCurrency(coins);
  TLog::Add(clickEvent, {{"level", level}});
}

void SuccessDialog::OnNativeAdShow() {
  UGuiFormWithAd::OnNativeAdShow();
  isNativeAdShow = true;
  SetButtonsRaised(true);
}

// Both positions are set from the resting places read in OnInit, not from the present ones, so
// repeated calls do not add up.
void SuccessDialog::SetButtonsRaised(bool raised) {
  const Vec3 lift(0, raised ? kAdRaise : 0, 0);
  defaultGo->Object().SetLocalPosition(defaultHome + lift);
  adGo->SetLocalPosition(adHome + lift);
}

void SuccessDialog::OnClose(bool isShutdown, const UserData& userData) {
  UGuiFormWithAd::OnClose(isShutdown, userData);
  HideNativeAd();
  // The timers of this opening must not show an ad, or move the buttons, after it.
  CancelTimers();
  pointerSwing.Stop();
  adPulse.Stop();
  themeFill.Stop();
  adGate.Reset();
  if (std::exchange(isNativeAdShow, false)) SetButtonsRaised(false);
  ReferencePool::Release(std::exchange(m_SuccessData, nullptr));
  // At shutdown the cleanup above still runs, but no form or level may be opened.
  if (isShutdown || GameUtil::IsApplicationQuiting()) return;

  // The new-clothes dialog calls MoveToNextLevel when it closes; without the return here the level
  // would switch twice.
  if (unlockClothes) {
    UIExtension::OpenUIForm(UIFormType::UnlockClothesDialog,
                            UnlockDialogData::Create(unlockSprite));
    return;
  }
  MoveToNextLevel();
}

}  // namespace modara
