/*
 * Binds the close button from the template and closes the dialog on a click, after the base dialog
 * has done its own setup.
 */
#include "screens/debug/clear_user_data_dialog.h"

#include "engine/scene/fields.h"
#include "engine/ui/controls/button.h"

namespace modara {

void ClearUserDataDialog::Describe(Fields& fields) {
  BaseDialog::Describe(fields);
  fields.Required("btnClose", btnClose);
}

void ClearUserDataDialog::OnInit(const UserData& userData) {
  BaseDialog::OnInit(userData);
  btnClose->Clicked().Listen(*this, [this] { Close(); });
}

}  // namespace modara
