#pragma once

#include <string>
#include <vector>

#include "foundation/ui/ugui_form.h"
#include "screens/debug/debug_status_data.h"

namespace modara {

class DebugABTestPanel;
class DebugButton;
class DebugStatusButton;
class TextField;

/// The developer form: a button for each developer command, all of which take the number in the
/// parameter field; the stored developer flags; and the panel of A/B test overrides.
class DebugDialog final : public UGuiForm {
 public:
  void Describe(Fields& fields) override;

 protected:
  void OnInit(const UserData& userData) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(bool isShutdown, const UserData& userData) override;

 private:
  void OnSendCmd(const std::string& cmd);
  void OnClickParamBtn(int count);
  void OnClickABTestShowButton(bool show);
  void OnStatusBtnClick(const DebugStatusData& record);

  Ref<TextField> paramsField;
  Ref<SceneObject> paramsBtnRoot;
  Ref<SceneObject> statusBtnRoot;
  Ref<DebugABTestPanel> abTestPanel;
  Ref<DebugButton> btnPref;
  Ref<DebugStatusButton> statusBtnPref;
  std::vector<DebugStatusData> debugStatusDatas;
  std::vector<Ref<DebugStatusButton>> debugStatusButtons;
  /// The main form's native ad was showing when this form opened over it.
  bool mainFormAdHidden = false;
};

}  // namespace modara
