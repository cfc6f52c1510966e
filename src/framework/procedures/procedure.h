#pragma once

#include "engine/base/ref.h"

namespace modara {

class ProcedureService;

/// One state of the game's flow. There is one of each, from the first frame to the quit, so it can
/// own listeners and timers. Make its class known with `ClassRegistry<Procedure>::Add`.
class Procedure : public Tracked {
 protected:
  friend class ProcedureService;

  /// Once, for every procedure, before the first is entered.
  virtual void OnInit(ProcedureService& /*machine*/) {}
  virtual void OnEnter(ProcedureService& /*machine*/) {}
  /// Each frame and each physics step, while this is the current procedure.
  virtual void OnUpdate(float /*seconds*/, float /*realSeconds*/) {}
  virtual void OnPhysicsStep() {}
  virtual void OnLeave(bool /*isShutdown*/) {}
  /// Once, for every procedure, at the quit.
  virtual void OnDestroy() {}
};

}  // namespace modara
