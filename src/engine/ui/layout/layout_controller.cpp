/*
 * Queues a running controller with the UI system, at most once until it settles, and arranges it
 * then if it is still running.
 */
#include "engine/ui/layout/layout_controller.h"

#include <utility>

#include "engine/ui/ui_system.h"

namespace modara {

void UpdateLayout() { Systems::Get<UiSystem>().SettleLayout(); }

void LayoutController::OnFieldsSet() {
  UiElement::OnFieldsSet();
  MarkLayoutDirty();
}

void LayoutController::MarkLayoutDirty() {
  if (IsActiveAndEnabled() && !std::exchange(scheduled, true)) {
    Systems::Get<UiSystem>().Schedule(*this);
  }
}

void LayoutController::Settle() {
  // Lowered before `Arrange`, so that a change made while arranging can queue another run.
  scheduled = false;
  if (IsActiveAndEnabled()) Arrange();
}

}  // namespace modara
