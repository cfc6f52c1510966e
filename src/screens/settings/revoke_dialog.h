#pragma once

#include "foundation/ui/base_dialog.h"

namespace modara {

class Button;

/// Tells the player how to withdraw the agreement; its one control closes it.
class RevokeDialog final : public BaseDialog {
 public:
  void Describe(Fields& fields) override;

 protected:
  void OnInit(const UserData& userData) override;

 private:
  Ref<Button> closeButton;
};

}  // namespace modara
