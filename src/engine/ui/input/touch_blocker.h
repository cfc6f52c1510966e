#pragma once

#include "engine/ui/input/pointer.h"
#include "engine/ui/ui_element.h"

namespace modara {

/// Stops touches within its rectangle and does nothing with them: a dialog's backdrop, or a panel
/// that lies on a tap-anywhere button.
class TouchBlocker final : public UiElement, public PressListener {
 public:
  bool Responds() const override { return false; }
};

}  // namespace modara
