#include "modes/mini_game_win.h"

#include "flow/level_manager.h"
#include "foundation/data/proxies/proxy_manager.h"
#include "foundation/data/proxies/user_proxy.h"
#include "foundation/ui/payloads/success_data.h"
#include "foundation/ui/ui_extension.h"
#include "foundation/ui/ui_form_type.h"

namespace modara {

void MiniGameWin::Advance() {
  ProxyManager::UserProxy()->AddLevel(1);
  LevelManager::Instance().CurrentSuccessData = SuccessData::Create(kCoins);
}

void MiniGameWin::OpenSuccessDialog() {
  // The interstitial position of the mini-games shows no ad, so the dialog follows at once.
  UIExtension::OpenUIForm(UIFormType::SuccessDialog, LevelManager::Instance().CurrentSuccessData);
}

}  // namespace modara
