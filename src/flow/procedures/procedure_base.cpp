/*
 * Gives the procedures their shared link to the machine, the scene-loaded event and the way into a
 * scene change. The event is listened to from OnInit on, the back key only between OnEnter and
 * OnLeave.
 */
#include "flow/procedures/procedure_base.h"

#include "engine/base/log.h"
#include "flow/procedures/procedure_change_scene.h"
#include "foundation/constant.h"
#include "foundation/game_entry.h"
#include "foundation/util/event_manager.h"
#include "framework/config/config_service.h"
#include "framework/procedures/procedure_service.h"
#include "runner/input/input_manager.h"

namespace modara {

ProcedureBase& ProcedureBase::Current() {
  return *GameEntry::Procedure->Current().As<ProcedureBase>();
}

void ProcedureBase::OnInit(ProcedureService& machine) {
  ownerState = machine;
  // ClearRes is virtual, so the listener reaches the override of the derived procedure.
  EventManager::Instance().AddEventListener(Constant::Event::SceneLoadedSuccess,
                                            {*this, &ProcedureBase::ClearRes});
}

void ProcedureBase::OnEnter(ProcedureService&) {
  InputManager::Instance().escapeClick.Listen(*this, [this] { Escape(); });
}

void ProcedureBase::OnLeave(bool) { InputManager::Instance().escapeClick.Forget(*this); }

void ProcedureBase::SwitchScene(SceneType sceneType, bool /*needFade*/) {
  // This test comes first, so a second request can't replace the scene number that a running
  // change still reads.
  if (ownerState->Current().As<ProcedureChangeScene>()) return;
  const int sceneId = static_cast<int>(sceneType);
  if (!ProcedureChangeScene::Knows(sceneId)) {
    Log::Alert(LogType::Error, fmt::format("There is no scene with the number {}.", sceneId));
    return;
  }
  // Stored before the change, because ProcedureChangeScene reads it in its OnEnter, which runs
  // inside ChangeTo.
  ownerState->SetData(kNextSceneId, sceneId);
  ownerState->ChangeTo<ProcedureChangeScene>();
}

void ProcedureBase::SwitchScene(std::string_view sceneKey, bool needFade) {
  SwitchScene(static_cast<SceneType>(GameEntry::Config->GetInt(sceneKey)), needFade);
}

}  // namespace modara
