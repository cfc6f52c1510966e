/*
 * Builds the developer form's buttons from two lists, the command names and the stored flags, and
 * carries their clicks to DebugHandler and the settings. The buttons are made once in OnInit,
 * while OnOpen resets what a showing starts from: the parameter text, the A/B test panel and the
 * main form's native ad. OnOpen and OnClose work as a pair through mainFormAdHidden, so the ad is
 * brought back only if this form hid it.
 */
#include "screens/debug/debug_dialog.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <utility>

#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"
#include "engine/ui/controls/text_field.h"
#include "foundation/game_entry.h"
#include "foundation/ui/ui_extension.h"
#include "framework/settings/setting_service.h"
#include "runner/main_form/ui_main_form.h"
#include "screens/debug/debug_ab_test_panel.h"
#include "screens/debug/debug_buttons.h"
#include "screens/debug/debug_handler.h"

namespace modara {
namespace {

// Accepts only text that is an int from its first character to its last. "-7" gives -7, while "",
// "12a", " 5" and a number too large for int give nullopt, leaving the caller to choose what that
// means.
std::optional<int> ReadInteger(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

/// Copies are named after what they stand for, so that a touch can find each.
template <class T>
T& CopyUnder(const T& original, const Ref<SceneObject>& parent) {
  T& copy = Instantiate(original, parent);
  // OnInit switches the original off before copying it, so the copy is switched on explicitly.
  copy.Object().SetActive(true);
  return copy;
}

// Looked up at each use instead of being kept, and tested by both callers, since the main form
// need not be there.
Ref<UIMainForm> MainForm() { return UIExtension::GetUIForm<UIMainForm>(UIFormType::UIMainForm); }

}  // namespace

void DebugDialog::Describe(Fields& fields) {
  UGuiForm::Describe(fields);
  fields.Required("paramsField", paramsField);
  fields.Required("paramsBtnRoot", paramsBtnRoot);
  fields.Required("statusBtnRoot", statusBtnRoot);
  fields.Required("abTestPanel", abTestPanel);
  fields.Required("btnPref", btnPref);
  fields.Required("statusBtnPref", statusBtnPref);
  fields.Handler("OnClickParamBtn", &DebugDialog::OnClickParamBtn);
  fields.Handler("OnClickABTestShowButton", &DebugDialog::OnClickABTestShowButton);
}

void DebugDialog::OnInit(const UserData& userData) {
  UGuiForm::OnInit(userData);
  btnPref->Object().SetActive(false);
  for (const std::string& name : DebugHandler::Instance().CMDS) {
    DebugButton& button = CopyUnder(*btnPref, paramsBtnRoot);
    button.Object().SetName(name);
    button.Init(name, [this](const std::string& cmd) { OnSendCmd(cmd); });
  }

  debugStatusDatas = {
      DebugStatusData::Create("AD_ISVIP_FLAG", "Vip开启中", "Vip关闭中"),
      DebugStatusData::Create("AD_SKIP_REWARDED_AD_FLAG", "跳过激励广告", "不跳过激励广告"),
  };
  statusBtnPref->Object().SetActive(false);
  for (const DebugStatusData& record : debugStatusDatas) {
    DebugStatusButton& button = CopyUnder(*statusBtnPref, statusBtnRoot);
    button.Object().SetName(record.Flag);
    button.Init(record, [this](const DebugStatusData& clicked) { OnStatusBtnClick(clicked); });
    // Kept so that OnStatusBtnClick can refresh the buttons after a flag changes.
    debugStatusButtons.emplace_back(&button);
  }
}

void DebugDialog::OnOpen(const UserData& userData) {
  UGuiForm::OnOpen(userData);
  // The ad is drawn over every form, and would cover the lower buttons.
  const Ref<UIMainForm> mainForm = MainForm();
  mainFormAdHidden = mainForm && mainForm->IsNativeAdShown();
  if (mainFormAdHidden) mainForm->HideNativeAd();
  paramsField->SetText("0");
  abTestPanel->Init();
  abTestPanel->Object().SetActive(false);
}

void DebugDialog::OnClose(bool isShutdown, const UserData& userData) {
  UGuiForm::OnClose(isShutdown, userData);
  // The exchange comes first in the condition so that the flag is cleared on shutdown too, when
  // the ad is not shown again.
  if (!std::exchange(mainFormAdHidden, false) || isShutdown) return;
  if (const Ref<UIMainForm> mainForm = MainForm()) mainForm->ShowNativeAd();
}

// Text that is no integer counts as 0 here, so "12a" still sends the command.
void DebugDialog::OnSendCmd(const std::string& cmd) {
  DebugHandler::Instance().DoIntDebug(cmd, ReadInteger(paramsField->GetText()).value_or(0));
}

// Adds `count` to the number in the field and leaves unreadable text as it is. The sum of two ints
// fits in 64 bits, so 2147483647 with a count of 1 gives 2147483648 and is clamped back to
// 2147483647.
void DebugDialog::OnClickParamBtn(int count) {
  const std::optional<int> value = ReadInteger(paramsField->GetText());
  if (!value) return;
  // Saturates rather than wrapping round to a number of the other sign.
  const int64_t sum = int64_t{*value} + count;
  paramsField->SetText(std::to_string(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX)));
}

void DebugDialog::OnClickABTestShowButton(bool show) { abTestPanel->Object().SetActive(show); }

void DebugDialog::OnStatusBtnClick(const DebugStatusData& record) {
  // Flips the value now in the settings, not a state remembered by the button, and stores it
  // before the buttons read their flags again.
  GameEntry::Setting->SetBool(record.Flag, !GameEntry::Setting->GetBool(record.Flag));
  GameEntry::Setting->Save();
  for (const Ref<DebugStatusButton>& button : debugStatusButtons) button->Refresh();
}

}  // namespace modara
