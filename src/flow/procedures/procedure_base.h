#pragma once

#include <string_view>

#include "foundation/data/game_types.h"
#include "foundation/ui/payloads/dialog_params.h"
#include "framework/procedures/procedure.h"

namespace modara {

class EventArgs;

/// The base of every procedure of the game. An override of a hook calls this one too.
class ProcedureBase : public Procedure, public DialogPolicy {
 public:
  /// The procedure data that carries the number of the scene to change to.
  static constexpr const char* kNextSceneId = "NextSceneId";

  /// Throws before the first procedure is entered.
  static ProcedureBase& Current();

  /// Leaves the current procedure for the change-scene procedure, inside this call. Does nothing
  /// while a change is running; a scene with no row or no procedure is refused with a logged error.
  void SwitchScene(SceneType sceneType, bool needFade = false);
  /// The same for the number that the configuration holds under that name.
  void SwitchScene(std::string_view sceneKey, bool needFade = false);

 protected:
  void OnInit(ProcedureService& machine) override;
  void OnEnter(ProcedureService& machine) override;
  void OnLeave(bool isShutdown) override;

  /// A scene change has finished; every procedure hears of it, current or not. The one argument is
  /// the `SceneType` that was left.
  virtual void ClearRes(const EventArgs&) {}

  Ref<ProcedureService> ownerState;

 private:
  /// The back key does nothing anywhere in the game.
  void Escape() {}
};

}  // namespace modara
