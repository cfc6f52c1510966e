/*
 * Shows the level's title, progress and start panel over a mini-game. The form resets itself on
 * opening, and a manager that changes level without reopening it calls InitUI again. After that
 * the manager drives it through SetProgress, StartGame and the guide hand.
 */
#include "modes/other_game_ui.h"

#include "bridge/services/tlog.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "foundation/constant.h"
#include "foundation/data/localization/localization_extension.h"
#include "foundation/data/proxies/proxy_manager.h"
#include "foundation/data/proxies/user_proxy.h"
#include "foundation/ui/ui_extension.h"
#include "foundation/ui/ui_form_type.h"
#include "foundation/ui/widgets/game_process.h"

namespace modara {
namespace {}  // namespace

void OtherGameUI::Describe(Fields& fields) {
  UGuiForm::Describe(fields);
  fields.Required("levelText", levelText);
  fields.Required("gameProcess", gameProcess);
  fields.Required("guideHand", guideHand);
  fields.Required("StartUI", StartUI);
}

void OtherGameUI::OnOpen(const UserData& userData) {
  UGuiForm::OnOpen(userData);
  InitUI();
  // A won mini-game ends on the success dialog.
  UIExtension::PrepareUIForm(UIFormType::SuccessDialog);
}

void OtherGameUI::InitUI() {
  const UserProxy& user = *ProxyManager::UserProxy();
  TLog::dressing_entrance(user.Level(), "show", user.Coin());
  levelText->SetText(UiText(Constant::Text::LevelCaption, user.Level()));
  SetProgress(0);
  StartUI->SetActive(true);
  // The hand stays hidden until a manager shows it for its guide.
  guideHand->Object().SetActive(false);
}

void OtherGameUI::SetProgress(float percentage) {
  // With one pair of four found, the pair mode passes 0.25.
  gameProcess->SetUpPlayerProcess(percentage, true);
}

// Called on every drag step in the pair mode, so it must stay harmless when repeated.
void OtherGameUI::StartGame() { StartUI->SetActive(false); }

}  // namespace modara
