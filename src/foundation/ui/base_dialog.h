#pragma once

#include "engine/tween/tween.h"
#include "foundation/ui/ugui_form.h"

namespace modara {

/// A form that pops in when it opens.
class BaseDialog : public UGuiForm {
 protected:
  void OnOpen(const UserData& userData) override;

 private:
  Tween popIn;
};

}  // namespace modara
