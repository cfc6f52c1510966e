#pragma once

#include <functional>
#include <string>

#include "foundation/ui/base_dialog.h"

namespace modara {

class Button;
class Text;

/// What the play-time notice says, and what runs when it closes.
struct AntiAddictData {
  std::string strTitle;
  std::string strContent;
  /// May be empty.
  std::function<void()> closeCallback;
};

/// Shows a notice from the store's anti-addiction service, and runs an action when it closes.
class PnlAntiAddict : public BaseDialog {
 public:
  static void OpenDlg(const std::string& title, const std::string& content,
                      std::function<void()> closeCallback);

  void Describe(Fields& fields) override;
  void SetInfo(const std::string& title, const std::string& content,
               std::function<void()> closeCallback);

 protected:
  void OnInit(const UserData& userData) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(bool isShutdown, const UserData& userData) override;

 private:
  Ref<Text> txtTitle;
  Ref<Text> txtContent;
  Ref<Button> ButtonOK;
  std::function<void()> mCloseCallback;
};

}  // namespace modara
