/*
 * Decides whether an offline player should see the network dialog, and logs its showing and the
 * press of its button. `CheckNetwork` is the static entry that opens the form; the form itself
 * only reports and closes.
 */
#include "screens/settings/check_netwalk_dialog.h"

#include "bridge/services/tlog.h"
#include "engine/scene/fields.h"
#include "engine/ui/controls/button.h"
#include "foundation/constant.h"
#include "foundation/data/proxies/user_proxy.h"
#include "foundation/game_entry.h"
#include "foundation/ui/ui_extension.h"
#include "foundation/util/game_util.h"
#include "framework/config/config_service.h"

namespace modara {
namespace {

constexpr int kDefaultCheckLevel = 2;

int StoredLevel() { return ProxyManager::UserProxy()->Level(); }

}  // namespace

void CheckNetwalkDialog::CheckNetwork() {
  const int checkLevel =
      GameEntry::Config->GetInt(Constant::Config::Default_NetworkCheckLevel, kDefaultCheckLevel);
  // With the fallback of 2, a stored level of 3 is the first to be checked, as 3 - 1 >= 2. The
  // network is asked last, only when the level calls for it.
  if (checkLevel != 0 && StoredLevel() - 1 >= checkLevel && !GameUtil::CheckNetworkOk()) {
    UIExtension::OpenUIForm(UIFormType::CheckNetwork);
  }
}

void CheckNetwalkDialog::Describe(Fields& fields) {
  UGuiForm::Describe(fields);
  fields.Required("btnTry", btnTry);
}

void CheckNetwalkDialog::OnInit(const UserData& userData) {
  UGuiForm::OnInit(userData);
  btnTry->Clicked().Listen(*this, [this] {
    TLog::no_network("click", StoredLevel());
    Close();
  });
}

void CheckNetwalkDialog::OnOpen(const UserData& userData) {
  UGuiForm::OnOpen(userData);
  TLog::no_network("show", StoredLevel());
}

}  // namespace modara
