/*
 * Hands a title, a text and a closing action to the dialog through the form system's user data.
 * `OnOpen` unpacks them into the widgets, and the OK button does nothing but close. The action
 * runs from `OnClose`, so it doesn't depend on the button.
 */
#include "bridge/services/store/pnl_anti_addict.h"

#include "engine/scene/fields.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "foundation/ui/ui_extension.h"

namespace modara {

void PnlAntiAddict::OpenDlg(const std::string& title, const std::string& content,
                            std::function<void()> closeCallback) {
  UIExtension::OpenUIForm(UIFormType::AntiAddict,
                          AntiAddictData{title, content, std::move(closeCallback)});
}

void PnlAntiAddict::Describe(Fields& fields) {
  BaseDialog::Describe(fields);
  fields.Required("txtTitle", txtTitle);
  fields.Required("txtContent", txtContent);
  fields.Required("ButtonOK", ButtonOK);
}

void PnlAntiAddict::SetInfo(const std::string& title, const std::string& content,
                            std::function<void()> closeCallback) {
  txtTitle->SetText(title);
  txtContent->SetText(content);
  mCloseCallback = std::move(closeCallback);
}

void PnlAntiAddict::OnInit(const UserData& userData) {
  BaseDialog::OnInit(userData);
  ButtonOK->Clicked().Listen(*this, [this] { Close(); });
}

void PnlAntiAddict::OnOpen(const UserData& userData) {
  BaseDialog::OnOpen(userData);
  // The data is a local copy, so its callback can be moved out. The fallback has empty texts and
  // no callback.
  AntiAddictData data = userData.Or(AntiAddictData());
  SetInfo(data.strTitle, data.strContent, std::move(data.closeCallback));
}

void PnlAntiAddict::OnClose(bool isShutdown, const UserData& userData) {
  BaseDialog::OnClose(isShutdown, userData);
  // The member is emptied before the call, so the action runs once for each opening. If it opens
  // this dialog again, the new callback isn't wiped.
  if (const auto callback = std::exchange(mCloseCallback, nullptr)) callback();
}

}  // namespace modara
