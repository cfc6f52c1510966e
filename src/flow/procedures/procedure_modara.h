#pragma once

#include "flow/procedures/procedure_base.h"

namespace modara {

/// The runner scene's procedure. Each opening of the main form while it is current starts a level.
class ProcedureModara : public ProcedureBase {
 protected:
  void OnEnter(ProcedureService& machine) override;
  void OnLeave(bool isShutdown) override;
  void ClearRes(const EventArgs& args) override;

 private:
  void OnMainFormOpened();

  bool isFirstIntoHall = true;
};

}  // namespace modara
