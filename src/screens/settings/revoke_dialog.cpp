/*
 * Adds a close button to the base dialog; the base's own binding and setup run first in both
 * methods.
 */
#include "screens/settings/revoke_dialog.h"

#include "engine/scene/fields.h"
#include "engine/ui/controls/button.h"

namespace modara {

void RevokeDialog::Describe(Fields& fields) {
  BaseDialog::Describe(fields);
  fields.Required("closeButton", closeButton);
}

void RevokeDialog::OnInit(const UserData& userData) {
  BaseDialog::OnInit(userData);
  closeButton->Clicked().Listen(*this, [this] { Close(); });
}

}  // namespace modara
