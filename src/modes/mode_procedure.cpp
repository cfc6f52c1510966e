/*
 * Runs the entry and exit of each mini-game scene and of the dressing room. On entry the shared
 * base opens its list of forms, and as each one reports that it has opened, the procedure passes
 * it to the scene's manager through that manager's Instance. The hand-over is skipped when there
 * is no manager, so managers can't count on having their form. Leaving closes the forms and ends
 * the subscription.
 */
#include "modes/mode_procedure.h"

#include "engine/base/error.h"
#include "engine/scene/scene_object.h"
#include "foundation/game_entry.h"
#include "foundation/ui/transform_utility.h"
#include "foundation/ui/ui_extension.h"
#include "foundation/ui/ui_form_type.h"
#include "foundation/util/event_manager.h"
#include "framework/events/event_service.h"
#include "framework/ui/form_manager.h"
#include "framework/ui/ui_component.h"
#include "framework/ui/ui_form.h"
#include "modes/connect/connect_manager.h"
#include "modes/dressroom/dress_room_manager.h"
#include "modes/dressroom/dressing_room_ui.h"
#include "modes/other_game_ui.h"
#include "modes/pair/pair_manager.h"
#include "modes/sortout/sort_out_manager.h"

namespace modara {

void ModeProcedure::OnEnter(ProcedureService& machine) {
  ProcedureBase::OnEnter(machine);
  // Subscribed before the forms are requested, so that one which opens at once isn't missed. A
  // form that has closed again by the time of the event is passed over.
  GameEntry::Event->Subscribe<FormOpened>(*this, [this](const FormOpened& opened) {
    if (opened.form && opened.form->Logic()->IsOpen()) OnFormOpened(*opened.form);
  });
  for (const int form : ownForms) UIExtension::OpenUIForm(form, Ref(this));
  if (!takesOver) return;
  // Reads the flag and clears it in one step. Each procedure has a flag of its own, so another one
  // may have removed the canvas already, and Find may come back empty.
  if (std::exchange(isFirstIntoHall, false)) {
    const Ref<SceneObject> splash = GameEntry::UI->InstanceRoots().front()->Find("LaunchCanvas");
    if (splash) splash->Destroy();
  }
  TransformUtility::UGUICamera = GameEntry::UI->UICamera();
}

void ModeProcedure::OnFormOpened(UIForm& form) {
  if (form.UIType() == UIFormType::OtherGameUI) TakeOtherGameUI(form.Logic().As<OtherGameUI>());
}

void ModeProcedure::OnLeave(bool isShutdown) {
  if (!isShutdown) {
    for (const int form : ownForms) {
      // UIFloat stays open from one mode to the next. On shutdown no form is closed here.
      if (form != UIFormType::UIFloat) UIExtension::CloseUIForm(form);
    }
  }
  ProcedureBase::OnLeave(isShutdown);
  GameEntry::Event->UnsubscribeAll(*this);
}

ProcedurePair::ProcedurePair() : ModeProcedure({kForms.begin(), kForms.end()}, true) {}

void ProcedurePair::TakeOtherGameUI(Ref<OtherGameUI> form) {
  if (PairManager::Instance) PairManager::Instance->otherGameUI = form;
}

ProcedureConnect::ProcedureConnect() : ModeProcedure({kForms.begin(), kForms.end()}, true) {}

void ProcedureConnect::TakeOtherGameUI(Ref<OtherGameUI> form) {
  if (ConnectManager::Instance) ConnectManager::Instance->otherGameUI = form;
}

ProcedureSortOut::ProcedureSortOut() : ModeProcedure({kForms.begin(), kForms.end()}, true) {}

void ProcedureSortOut::TakeOtherGameUI(Ref<OtherGameUI> form) {
  if (SortOutManager::Instance) SortOutManager::Instance->OtherGameUI = form;
}

void ProcedureSortOut::ClearRes(const EventArgs& args) {
  // The first argument names the scene being left; the event is ignored when it is absent or names
  // another scene.
  const SceneType* left = args.Find<SceneType>(0);
  if (left && *left == SceneType::SortOut && SortOutManager::Instance)
    SortOutManager::Instance->ClearRes();
}

ProcedureChooseClothes::ProcedureChooseClothes()
    : ModeProcedure({kForms.begin(), kForms.end()}, false) {}

ProcedurePuzzle::ProcedurePuzzle() : ModeProcedure({kForms.begin(), kForms.end()}, true) {}

ProcedureDressroom::ProcedureDressroom() : ModeProcedure({kForms.begin(), kForms.end()}, false) {}

// Replaces the base handler, so in this procedure TakeOtherGameUI is never reached.
void ProcedureDressroom::OnFormOpened(UIForm& form) {
  if (form.UIType() != UIFormType::DressingRoomUI || !DressRoomManager::Instance) return;
  const Ref<DressingRoomUI> ui = form.Logic().As<DressingRoomUI>();
  if (!ui) throw Error("Form {} is no DressingRoomUI.", form.UIType());
  DressRoomManager::Instance->dressingRoomUI = ui;
}

void ProcedureDressroom::OnLeave(bool isShutdown) {
  // The forms are closed before the manager is cleared. Once Instance is null, a late ad reward
  // skips the room and unlocks the object in the shop alone.
  ModeProcedure::OnLeave(isShutdown);
  if (DressRoomManager::Instance) {
    DressRoomManager::Instance->Clear();
    DressRoomManager::Instance = nullptr;
  }
}

}  // namespace modara
