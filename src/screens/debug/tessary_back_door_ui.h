#pragma once

#include <cstdint>

#include "foundation/ui/ugui_form.h"

namespace modara {

/// The hidden form that five quick taps open; it closes itself after a second.
class TessaryBackDoorUI final : public UGuiForm {
 public:
  static inline int clickTimes = 5;
  /// In the whole seconds that `TimeUtils::NowTimeStampMills` counts.
  static inline int64_t during = 1500;
  static inline int64_t beginClickstamp = 0;
  static inline int currentTimes = 0;

  /// Counts one tap. A series begins again when its first tap lies more than `during` back; its
  /// `clickTimes`th tap opens the form and ends it.
  static void OnQuickClick();

 protected:
  void OnOpen(const UserData& userData) override;
};

}  // namespace modara
