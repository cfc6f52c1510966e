#pragma once

#include "foundation/ui/ugui_form.h"

namespace modara {

class Button;

/// Says that the game needs a network. Its one button closes it; nothing is retried.
class CheckNetwalkDialog final : public UGuiForm {
 public:
  /// Kept for the content that names it; nothing reads it.
  static inline int CheckLevel = -1;

  /// Opens the dialog, queued, from the level after the configured one while the device is
  /// offline. A configured level of 0 turns the check off.
  static void CheckNetwork();

  void Describe(Fields& fields) override;

 protected:
  void OnInit(const UserData& userData) override;
  void OnOpen(const UserData& userData) override;

 private:
  Ref<Button> btnTry;
};

}  // namespace modara
