/*
 * Shows the ways on after a lost level and logs the result once per opening. Retry and skip both
 * end in SwitchLevel and Close, and `leaving` lets only the first of them through. The flag is
 * cleared in OnOpen, since the form can be opened again.
 */
#include "screens/fail/fail_dialog.h"

#include "bridge/ads/ad_manager.h"
#include "bridge/ads/ads_tu_key.h"
#include "bridge/services/tlog.h"
#include "engine/scene/fields.h"
#include "engine/ui/controls/button.h"
#include "flow/level_manager.h"
#include "foundation/data/localization/localization_extension.h"
#include "foundation/data/proxies/user_proxy.h"
#include "screens/common/level_end.h"

namespace modara {
namespace {

constexpr float kRetryDelay = 1.5f;

}  // namespace

void FailDialog::Describe(Fields& fields) {
  UGuiForm::Describe(fields);
  fields.Required("skipButton", skipButton);
  fields.Required("retryButton", retryButton);
  fields.Required("smallRetryButton", smallRetryButton);
  fields.Handler("OnClickRetry", &FailDialog::OnClickRetry);
  fields.Handler("OnClickSkip", &FailDialog::OnClickSkip);
}

void FailDialog::OnOpen(const UserData& userData) {
  UGuiForm::OnOpen(userData);
  adGate.Reset();
  leaving = false;
  TLog::Add("fail_pnl_show", {{"level", LevelEnd::EntryId()}});
  retryButton->Object().SetActive(false);
  smallRetryButton->Object().SetActive(false);
  CancelTimers();
  After(kRetryDelay, [this] { smallRetryButton->Object().SetActive(true); });
  RecordResult();
}

// A runner bonus level is not logged at all. Other runner levels are logged with their theme name,
// or "" when the table has no row, and the other scenes use a shorter record with the stored level
// less one.
void FailDialog::RecordResult() const {
  const bool runner = LevelManager::Instance().SequenceSceneType() == SceneType::Dress;
  if (runner && LevelEnd::IsRewardLevel()) return;
  const int storedLevel = LevelEnd::StoredLevel();
  const int coins = ProxyManager::UserProxy()->Coin();
  if (runner) {
    const DRLevel* row = LevelEnd::RunnerLevel();
    TLog::game_settlement(storedLevel, "fail", coins, row ? UiText(row->ThemeName) : "",
                          LevelEnd::BadCount());
  } else {
    TLog::game_settlement_normal(storedLevel - 1, "fail", coins);
  }
}

void FailDialog::OnClickRetry() {
  if (std::exchange(leaving, true)) return;
  AdManager::Instance().showInterstitialAD(AdsTuKey::kindra_level_fail_retry_F);
  TLog::Add("fail_retry_btn_click", {{"level", LevelEnd::EntryId()}});
  LevelManager::Instance().SwitchLevel();
  Close();
}

void FailDialog::OnClickSkip() {
  // Only tests `leaving` without setting it, so that after a failed ad the player can still retry
  // or skip.
  if (leaving || adGate.IsPending()) return;
  TLog::Add("fail_pass_btn_click", {{"level", LevelEnd::EntryId()}});
  adGate.Show(*this, AdsTuKey::kindra_level_fail_skip_R, "rewardad_faildialog", [this] {
    // Retry stays clickable while the ad is pending, so it may have been taken already; without
    // this second test the level would be raised and switched as well.
    if (std::exchange(leaving, true)) return;
    TLog::Add("fail_pass_ad_suc", {{"level", LevelEnd::EntryId()}});
    // Raised before SwitchLevel, which is what makes this a skip and not another retry.
    ProxyManager::UserProxy()->AddLevel(1);
    LevelManager::Instance().SwitchLevel();
    Close();
  });
}

void FailDialog::OnClose(bool isShutdown, const UserData& userData) {
  UGuiForm::OnClose(isShutdown, userData);
  adGate.Reset();
  CancelTimers();
}

}  // namespace modara
