/*
 * Offers one randomly picked reward level and starts it, free of charge the first time and after a
 * rewarded ad later. OnOpen picks the level, and both ways of playing meet in StartRewardLevel.
 * OnClose then uses `offered` and showedVideo to decide whether the player still has to be moved
 * on to the next level.
 */
#include "screens/fail/extra_reward_dialog.h"

#include "bridge/ads/ads_tu_key.h"
#include "bridge/services/tlog.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/ui_image.h"
#include "flow/level_manager.h"
#include "foundation/data/proxies/user_proxy.h"
#include "foundation/ui/ui_extension.h"
#include "foundation/util/game_util.h"
#include "framework/settings/setting_service.h"
#include "screens/common/level_end.h"

namespace modara {
namespace {

constexpr float kWayOutDelay = 1.5f;
constexpr int kLevelsPerBonus = 4;

void RecordEntrance(std::string_view action, std::string_view clickRecord) {
  // The first figure is a whole-number division: a stored level of 10 gives 10 / 4 = 2.
  const int storedLevel = LevelEnd::StoredLevel();
  TLog::bonus_level_entrance(storedLevel / kLevelsPerBonus, storedLevel, action, clickRecord);
}

}  // namespace

void ExtraRewardDialog::Describe(Fields& fields) {
  UGuiForm::Describe(fields);
  fields.Required("btnAd", btnAd);
  fields.Required("btnClose", btnClose);
  fields.Required("btnThanks", btnThanks);
  fields.Required("imageForPhoto", imageForPhoto);
  fields.Required("adIcon", adIcon);
  fields.Handler("OnClickPlay", &ExtraRewardDialog::OnClickPlay);
}

void ExtraRewardDialog::OnOpen(const UserData& userData) {
  UGuiForm::OnOpen(userData);
  adGate.Reset();
  freePlayed = GameEntry::Setting->GetBool(kHasFreeBonus, false);
  adIcon->SetActive(freePlayed);
  showedVideo = false;
  offered = false;

  btnClose->Object().SetActive(false);
  btnThanks->Object().SetActive(false);
  CancelTimers();
  // Only the paid offer brings up the two way-out buttons, 1.5 seconds late; during the free offer
  // they stay hidden.
  if (freePlayed) {
    After(kWayOutDelay, [this] {
      btnClose->Object().SetActive(true);
      btnThanks->Object().SetActive(true);
    });
  }

  const std::vector<const DRLevel*>& levels = ProxyManager::UserProxy()->levelsForReward;
  if (levels.empty()) {
    // Closing while `offered` is still false keeps OnClose from switching the level.
    Log::Error("The bonus-level offer needs a reward level in the Level table.");
    Close();
    return;
  }
  offered = true;
  rewardLevelIndex = Random::Range(0, static_cast<int>(levels.size()));
  if (const Asset<Texture> preview =
          UIExtension::LoadAssetSync<Texture>(levels[rewardLevelIndex]->PrevireImageAssetId)) {
    imageForPhoto->SetTexture(preview);
  }
  RecordEntrance("show", "");
}

void ExtraRewardDialog::OnClickPlay() {
  // Blocks a second click once a level has started or while an ad is pending.
  if (showedVideo || adGate.IsPending()) return;
  if (!freePlayed) {
    // The free play is used up and saved before the level starts, so leaving that level early
    // doesn't bring it back.
    GameEntry::Setting->SetBool(kHasFreeBonus, true);
    GameEntry::Setting->Save();
    StartRewardLevel("2");
    return;
  }
  adGate.Show(*this, AdsTuKey::kindra_level_bonus_R, "rewardad_ExtraRewardDialog",
              [this] { StartRewardLevel("1"); });
}

void ExtraRewardDialog::StartRewardLevel(std::string_view clickRecord) {
  // Set before Close, because OnClose would otherwise call SwitchLevel and replace the reward
  // level just chosen.
  showedVideo = true;
  LevelManager::Instance().SwitchRewardLevel(rewardLevelIndex);
  Close();
  RecordEntrance("click", clickRecord);
}

void ExtraRewardDialog::OnClose(bool isShutdown, const UserData& userData) {
  UGuiForm::OnClose(isShutdown, userData);
  adGate.Reset();
  CancelTimers();
  if (isShutdown || GameUtil::IsApplicationQuiting()) return;
  // With nothing on offer the player stays where she was.
  if (!offered || showedVideo) return;
  LevelManager::Instance().SwitchLevel();
}

}  // namespace modara
