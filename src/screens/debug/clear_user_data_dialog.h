#pragma once

#include "foundation/ui/base_dialog.h"

namespace modara {

class Button;

/// A developer dialog about the player's data; it changes none, and its one control closes it.
class ClearUserDataDialog final : public BaseDialog {
 public:
  void Describe(Fields& fields) override;

 protected:
  void OnInit(const UserData& userData) override;

 private:
  Ref<Button> btnClose;
};

}  // namespace modara
