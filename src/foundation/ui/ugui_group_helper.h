#pragma once

#include "framework/ui/ui_group.h"

namespace modara {

/// Gives a form group a canvas that fills the screen and sorts by the group's depth.
class UGuiGroupHelper final : public UIGroupHelper {
 public:
  /// The sorting orders between two groups.
  static constexpr int DepthFactor = 10000;

  void SetDepth(int depth) override;
};

}  // namespace modara
