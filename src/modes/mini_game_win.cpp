#include "modes/mini_game_win.h"

#include "engine/scene/component.h"
#include "flow/level_manager.h"
#include "flow/main_controller.h"
#include "foundation/data/proxies/proxy_manager.h"
#include "foundation/data/proxies/user_proxy.h"
#include "foundation/game_entry.h"
#include "foundation/ui/payloads/success_data.h"
#include "foundation/ui/ui_extension.h"
#include "foundation/ui/ui_form_type.h"
#include "framework/ui/ui_component.h"
#include "runner/ending/level_helper.h"

namespace modara {
namespace {

/// Between a win and the request for its dialog; the dialog's own records cover the rest.
bool handingOn = false;

void Advance() {
  ProxyManager::UserProxy()->AddLevel(1);
  LevelManager::Instance().CurrentSuccessData = SuccessData::Create(MiniGameWin::kCoins);
}

void OpenSuccessDialog(bool advanceFirst) {
  // The mini-games' place for an interstitial shows none, so the dialog follows at once.
  LevelHelper::ShowInterstitialAD(InterstitialPos::Experiment1, [advanceFirst] {
    if (advanceFirst) Advance();
    UIExtension::OpenUIForm(UIFormType::SuccessDialog, LevelManager::Instance().CurrentSuccessData);
    handingOn = false;
  });
}

}  // namespace

void MiniGameWin::AdvanceThenHandOn(float delaySeconds) {
  if (handingOn) return;
  handingOn = true;
  Advance();
  // Not the board's own timer: leaving the board must not take the rest of the win with it.
  if (MainController::Main) {
    MainController::Main->After(delaySeconds, [] { OpenSuccessDialog(false); });
  } else {
    OpenSuccessDialog(false);
  }
}

void MiniGameWin::HandOn() {
  if (handingOn) return;
  handingOn = true;
  OpenSuccessDialog(true);
}

bool MiniGameWin::IsPending() {
  if (handingOn) return true;
  // The dialog counts from its request, since it takes frames to load and the board shows till
  // then, and also while another dialog holds it back.
  const UIComponent& ui = *GameEntry::UI;
  return ui.IsExist(UIFormType::SuccessDialog) ||
         ui.GetUIInfoFromCache(UIFormType::SuccessDialog) != nullptr;
}

}  // namespace modara
