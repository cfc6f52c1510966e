/*
 * Opens the runner scene's forms on entry and starts a level whenever the main form reports that
 * it is open. The subscription is made before the forms are requested, so an opening that
 * completes at once is heard too.
 */
#include "flow/procedures/procedure_modara.h"

#include "engine/base/log.h"
#include "foundation/game_entry.h"
#include "foundation/ui/transform_utility.h"
#include "foundation/ui/ui_extension.h"
#include "foundation/ui/ui_form_type.h"
#include "foundation/util/event_manager.h"
#include "framework/events/event_service.h"
#include "framework/ui/ui_component.h"
#include "runner/level/game_manager.h"

namespace modara {

void ProcedureModara::OnEnter(ProcedureService& machine) {
  ProcedureBase::OnEnter(machine);
  // The event reports other forms as well, so the type check keeps the opening of UIFloat from
  // starting a level.
  GameEntry::Event->Subscribe<FormOpened>(*this, [this](const FormOpened& opened) {
    if (opened.form && opened.form->Logic()->IsOpen() &&
        opened.form->UIType() == UIFormType::UIMainForm)
      OnMainFormOpened();
  });
  for (const int form : kForms) UIExtension::OpenUIForm(form, Ref(this));
  TransformUtility::UGUICamera = GameEntry::UI->UICamera();
}

void ProcedureModara::OnMainFormOpened() {
  if (GameManager::Instance) GameManager::Instance->DoStart();
  // The exchange reads and clears the flag in one step. Entry doesn't set it again, so only the
  // first opening looks for the splash.
  if (!std::exchange(isFirstIntoHall, false)) return;
  const Ref<SceneObject> splash = GameEntry::UI->InstanceRoots().front()->Find("LaunchCanvas");
  if (splash) splash->Destroy();
}

void ProcedureModara::OnLeave(bool isShutdown) {
  if (!isShutdown) UIExtension::CloseUIForm(UIFormType::UIMainForm);
  ProcedureBase::OnLeave(isShutdown);
  // Needed on shutdown too, because the handler holds a bare pointer to this procedure.
  GameEntry::Event->UnsubscribeAll(*this);
}

void ProcedureModara::ClearRes(const EventArgs& args) {
  if (args.At<SceneType>(0) == SceneType::Dress) Log::Info("========ClearRes===========");
}

}  // namespace modara
