/*
 * Runs a form through its life: OnInit gathers the canvas, the canvas group and the loaded inner
 * forms, and the later hooks pass most calls on to those inner forms. Closing goes through
 * UIExtension, either directly or at the end of a fade routine. Event listeners are recorded in
 * eventHash as well as on the bus, so that OnClose can take them all off again.
 */
#include "foundation/ui/ugui_form.h"

#include "engine/scene/fields.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_rect.h"
#include "foundation/constant.h"
#include "foundation/resources/sound_extension.h"
#include "foundation/ui/inner_form.h"
#include "foundation/ui/sorting/ui_depth.h"
#include "foundation/ui/sorting/ui_effect_depth.h"
#include "foundation/ui/ugui_group_helper.h"
#include "foundation/ui/ui_extension.h"

namespace modara {

void UGuiForm::Describe(Fields& fields) {
  // The cast picks the overload without arguments.
  fields.Handler("Close", static_cast<void (UGuiForm::*)()>(&UGuiForm::Close));
  fields.Handler("OpenUIForm", &UGuiForm::OpenUIForm);
  fields.Handler("PlayUISound", &UGuiForm::PlayUISound);
}

int UGuiForm::Depth() const { return m_CachedCanvas->SortingOrder(); }

void UGuiForm::Close(bool ignoreFade) {
  // Ends a fade already under way, so that a repeated call can't leave two routines that each
  // close the form.
  StopRoutines();
  // A paused form is inactive, so it could not run the fade.
  if (ignoreFade || !Object().IsActive()) {
    UIExtension::CloseUIForm(*this);
  } else {
    StartRoutine(CloseCo(FadeTime));
  }
}

Routine UGuiForm::CloseCo(float duration) {
  co_await UIExtension::FadeToAlpha(m_CanvasGroup, 0, duration);
  UIExtension::CloseUIForm(*this);
}

void UGuiForm::PlayUISound(int uiSoundId) { SoundExtension::PlaySound(uiSoundId); }

void UGuiForm::OpenUIForm(int formType) { UIExtension::OpenUIForm(formType); }

void UGuiForm::SetMainFont(std::optional<FontWeight> mainFont) {
  if (mainFont) s_MainFont = mainFont;
}

void UGuiForm::AddEventListener(int eventId, const EventManager::EventDelegate& func,
                                const std::string& key) {
  // Must come before the new entry is stored: overwriting it would lose the old delegate, which
  // the bus is given to remove the listener.
  RemoveEventListener(eventId, key);
  eventHash[{eventId, key}] = func;
  EventManager::Instance().AddUIEventListener(*this, eventId, func);
}

void UGuiForm::RemoveEventListener(int eventId, const std::string& key) {
  // Taking the node out keeps the delegate at hand for the bus. An unknown id and key give an
  // empty node, and nothing happens.
  if (const auto entry = eventHash.extract({eventId, key})) {
    EventManager::Instance().RemoveUIEventListener(*this, eventId, entry.mapped());
  }
}

void UGuiForm::RemoveAllEventListeners() {
  // The map is emptied before the first call to the bus, so the loop walks a list that nobody else
  // can change.
  for (const auto& [key, func] : std::exchange(eventHash, {})) {
    EventManager::Instance().RemoveUIEventListener(*this, key.first, func);
  }
}

void UGuiForm::OnInit(const UserData& userData) {
  UIFormLogic::OnInit(userData);
  m_CachedCanvas = Object().GetOrAdd<Canvas>();
  // Kept apart because OnDepthChanged later writes the group's and the form's share into the same
  // canvas order.
  originalDepth = m_CachedCanvas->SortingOrder();
  m_CanvasGroup = Object().GetOrAdd<CanvasGroup>();
  UiRect::Of(Object()).FillParent();
  for (const auto& loader : Object().GetAllInChildren<InnerFormLoader>(Inactive::Include)) {
    // The list is filled only here, so a loader skipped now gets none of the later calls either.
    if (!loader->Loaded()) continue;
    loader->GetInnerForm()->OnInit(userData);
    m_InnerForm.push_back(loader->GetInnerForm());
  }
}

void UGuiForm::OnRecycle() {
  UIFormLogic::OnRecycle();
  for (const Ref<InnerForm>& inner : m_InnerForm) inner->OnRecycle();
}

void UGuiForm::OnOpen(const UserData& userData) {
  UIFormLogic::OnOpen(userData);
  // A reused instance may still have alpha 0 from its last fade.
  m_CanvasGroup->SetAlpha(1);
  StopRoutines();
  EventManager::Instance().NotifyEvent(Constant::Event::UGUIFormOpen, {Form().UIType()});
  for (const Ref<InnerForm>& inner : m_InnerForm) inner->OnOpen(userData);
}

void UGuiForm::OnClose(bool isShutdown, const UserData& userData) {
  UIFormLogic::OnClose(isShutdown, userData);
  RemoveAllEventListeners();
  EventManager::Instance().NotifyEvent(Constant::Event::UGUIFormClose, {Form().UIType()});
  // The closed form may have been the one that held others back. At shutdown nothing new is
  // opened.
  if (!isShutdown) UIExtension::OpenOldestHeldBackForm();
  for (const Ref<InnerForm>& inner : m_InnerForm) inner->OnClose(userData);
}

void UGuiForm::OnResume() {
  UIFormLogic::OnResume();
  m_CanvasGroup->SetAlpha(1);
}

void UGuiForm::OnDepthChanged(int uiGroupDepth, int depthInUIGroup) {
  // Read before the canvases move, since they are shifted by the difference.
  const int oldDepth = Depth();
  UIFormLogic::OnDepthChanged(uiGroupDepth, depthInUIGroup);
  // Group depth 2, form depth 3 and an original order of 5 give 20000 + 300 + 5 = 20305.
  const int newDepth =
      uiGroupDepth * UGuiGroupHelper::DepthFactor + depthInUIGroup * DepthFactor + originalDepth;
  for (const auto& canvas : Object().GetAllInChildren<Canvas>(Inactive::Include)) {
    // A shift keeps the distances inside the form: when it goes from 20305 to 20405, a nested
    // canvas at 20310 goes to 20410.
    canvas->SetSortingOrder(canvas->SortingOrder() + newDepth - oldDepth);
  }
  for (const auto& widget : Object().GetAllInChildren<UIDepth>()) widget->Refresh();
  for (const auto& widget : Object().GetAllInChildren<UIEffectDepth>()) widget->Refresh();
}

}  // namespace modara
