/*
 * Fills the dialog from its payload on opening, and runs the matching callback when a button is
 * pressed. Both buttons end in `Answer`, which also closes the form and empties the payload.
 */
#include "foundation/ui/service_forms/ui_common_dialog.h"

#include "engine/scene/fields.h"
#include "engine/ui/text.h"

namespace modara {

void UICommonDialog::Describe(Fields& fields) {
  fields.Required("m_ContextText", m_ContextText);
  fields.Required("m_ConfirmText", m_ConfirmText);
  fields.Required("m_CancelText", m_CancelText);
  fields.Required("m_ConfirmGo", m_ConfirmGo);
  fields.Required("m_CancelGo", m_CancelGo);
  fields.Handler("OnConfirm", &UICommonDialog::OnConfirm);
  fields.Handler("OnCancel", &UICommonDialog::OnCancel);
}

void UICommonDialog::OnOpen(const UserData& userData) {
  UGuiForm::OnOpen(userData);
  m_DialogData = userData.Or<std::shared_ptr<CommonDialogData>>(nullptr);
  if (!m_DialogData) return Close();
  m_ContextText->SetText(m_DialogData->Context);
  m_ConfirmText->SetText(m_DialogData->Confirm);
  // The action decides, not the text: a `Cancel` text without an event shows no button. It is set
  // either way, since an earlier opening may have left the button in the other state.
  m_CancelGo->SetActive(static_cast<bool>(m_DialogData->CancelEvent));
  if (m_DialogData->CancelEvent) m_CancelText->SetText(m_DialogData->Cancel);
}

void UICommonDialog::Answer(const std::function<void()>& event) {
  if (event) event();
  Close();
  // `event` refers into this payload, so clearing it any earlier would empty the function before
  // it ran.
  m_DialogData->Clear();
}

}  // namespace modara
