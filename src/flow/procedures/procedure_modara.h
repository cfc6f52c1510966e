#pragma once

#include <array>

#include "flow/procedures/procedure_base.h"
#include "foundation/ui/ui_form_type.h"

namespace modara {

/// The runner scene's procedure. Each opening of the main form while it is current starts a level.
class ProcedureModara : public ProcedureBase {
 public:
  /// The forms that it opens on entry, in order.
  static constexpr std::array<int, 2> kForms = {UIFormType::UIMainForm, UIFormType::UIFloat};

 protected:
  void OnEnter(ProcedureService& machine) override;
  void OnLeave(bool isShutdown) override;
  void ClearRes(const EventArgs& args) override;

 private:
  void OnMainFormOpened();

  bool isFirstIntoHall = true;
};

}  // namespace modara
