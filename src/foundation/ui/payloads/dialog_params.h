#pragma once

#include <functional>
#include <string>

#include "engine/base/user_data.h"

namespace modara {

/// What `UIExtension::OpenDialog` is asked to show. Each callback is given `UserData`.
struct DialogParams {
  using Callback = std::function<void(const modara::UserData&)>;

  int Mode = 0;
  std::string Title;
  std::string Message;
  bool PauseGame = false;
  std::string ConfirmText;
  Callback OnClickConfirm;
  std::string CancelText;
  Callback OnClickCancel;
  std::string OtherText;
  Callback OnClickOther;
  modara::UserData UserData;
};

/// Mixed into the game's procedures: the current one decides where a dialog request goes.
class DialogPolicy {
 public:
  virtual bool UseNativeDialog() const { return false; }

 protected:
  ~DialogPolicy() = default;
};

}  // namespace modara
