#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/base/ref.h"

namespace modara {

class UGuiForm;

/// One rewarded ad at a time for one opening of a form. Taps while an ad is under way are ignored,
/// and an answer that arrives once the opening has ended (the form closed, or opened again) is
/// dropped, so one opening pays at most once.
class RewardedAdGate {
 public:
  /// Call on every opening and every closing.
  void Reset() {
    ++opening;
    pending = false;
  }

  bool IsPending() const { return pending; }

  /// Asks for the ad unless one is under way. `onReward` and `onFail` run on the main loop, only
  /// while `form` and this opening last.
  void Show(UGuiForm& form, const std::string& placementKey, const std::string& position,
            std::function<void()> onReward, std::function<void()> onFail = {});

 private:
  uint64_t opening = 0;
  bool pending = false;
};

}  // namespace modara
