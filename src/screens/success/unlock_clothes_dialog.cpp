/*
 * Shows the picture of the new clothes and, whichever button is used, ends in OnClose, which moves
 * the game on. OnClaimClick closes only in the ad's success callback, while OnClickClose closes at
 * once. SuccessDialog opens this form in place of its own step to the next level, so that step has
 * to happen here.
 */
#include "screens/success/unlock_clothes_dialog.h"

#include "bridge/ads/ads_tu_key.h"
#include "bridge/services/tlog.h"
#include "engine/base/log.h"
#include "engine/scene/fields.h"
#include "engine/ui/ui_image.h"
#include "foundation/ui/sorting/ui_depth.h"
#include "foundation/util/game_util.h"
#include "screens/common/level_end.h"
#include "screens/success/next_level.h"
#include "screens/success/unlock_dialog_data.h"

namespace modara {

void UnlockClothesDialog::Describe(Fields& fields) {
  UGuiForm::Describe(fields);
  fields.Required("cloth", cloth);
  fields.Optional("item", item);
  fields.Optional("depth", depth);
  fields.Handler("OnClaimClick", &UnlockClothesDialog::OnClaimClick);
  fields.Handler("OnClickClose", &UnlockClothesDialog::OnClickClose);
}

void UnlockClothesDialog::OnOpen(const UserData& userData) {
  UGuiForm::OnOpen(userData);
  adGate.Reset();
  TLog::Add("new_clothes_pnl_show", {{"level", LevelEnd::EntryId()}});
  if (const auto* data = userData.Find<UnlockDialogData>()) {
    cloth->SetSprite(data->unlockSprite);
  } else {
    // A missing payload is only logged; the form still opens and can be closed, so the game goes
    // on.
    Log::Error("The new-clothes dialog was opened without its picture.");
  }
  if (depth) depth->Refresh();
}

void UnlockClothesDialog::OnClaimClick() {
  if (adGate.IsPending()) return;
  TLog::Add("new_clothes_get_btn_click", {{"level", LevelEnd::EntryId()}});
  adGate.Show(*this, AdsTuKey::kindra_level_clothes_unlock_R,
              "rewardad_unlockclothesdialog_claimclick", [this] {
                TLog::Add("new_clothes_get_ad_success", {{"level", LevelEnd::EntryId()}});
                Close();
              });
}

void UnlockClothesDialog::OnClickClose() { Close(); }

void UnlockClothesDialog::OnClose(bool isShutdown, const UserData& userData) {
  UGuiForm::OnClose(isShutdown, userData);
  adGate.Reset();
  // Leaving here, after the reset, keeps a shutdown from starting another level.
  if (isShutdown || GameUtil::IsApplicationQuiting()) return;
  MoveToNextLevel();
}

}  // namespace modara
