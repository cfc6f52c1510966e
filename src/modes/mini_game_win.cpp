#include "modes/mini_game_win.h"

#include "flow/level_manager.h"
#include "foundation/data/proxies/proxy_manager.h"
#include "foundation/data/proxies/user_proxy.h"
#include "foundation/ui/payloads/success_data.h"
#include "foundation/ui/ui_extension.h"
#include "foundation/ui/ui_form_type.h"
#include "runner/ending/level_helper.h"

namespace modara {

void MiniGameWin::Advance() {
  ProxyManager::UserProxy()->AddLevel(1);
  LevelManager::Instance().CurrentSuccessData = SuccessData::Create(kCoins);
}

void MiniGameWin::OpenSuccessDialog(std::function<void()> beforeOpening) {
  // The mini-games' place for an interstitial shows none, so the dialog follows at once.
  LevelHelper::ShowInterstitialAD(InterstitialPos::Experiment1, [beforeOpening =
                                                                     std::move(beforeOpening)] {
    if (beforeOpening) beforeOpening();
    UIExtension::OpenUIForm(UIFormType::SuccessDialog, LevelManager::Instance().CurrentSuccessData);
  });
}

}  // namespace modara
