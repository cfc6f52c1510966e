#pragma once

#include "foundation/ui/payloads/common_dialog_data.h"
#include "foundation/ui/ugui_form.h"

namespace modara {

class Text;

/// A message with a confirm button and perhaps a cancel button. Its user data is a
/// `CommonDialogData`; without one it closes at once.
class UICommonDialog final : public UGuiForm {
 public:
  void Describe(Fields& fields) override;

  void OnConfirm() { Answer(m_DialogData->ConfirmEvent); }
  void OnCancel() { Answer(m_DialogData->CancelEvent); }

 protected:
  void OnOpen(const UserData& userData) override;

 private:
  void Answer(const std::function<void()>& event);

  Ref<Text> m_ContextText;
  Ref<Text> m_ConfirmText;
  Ref<Text> m_CancelText;
  Ref<SceneObject> m_ConfirmGo;
  Ref<SceneObject> m_CancelGo;
  std::shared_ptr<CommonDialogData> m_DialogData;
};

}  // namespace modara
