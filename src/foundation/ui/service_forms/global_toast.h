#pragma once

#include "foundation/ui/ugui_form.h"

namespace modara {

class Text;

/// Shows the text that is its user data, then closes itself.
class GlobalToast final : public UGuiForm {
 public:
  void Describe(Fields& fields) override;

 protected:
  void OnOpen(const UserData& userData) override;

 private:
  Ref<Text> textLab;
};

}  // namespace modara
