/*
 * Adds a tap action to `Control`; a tap is dropped unless the button and the groups above respond.
 */
#include "engine/ui/controls/button.h"

#include "engine/scene/fields.h"

namespace modara {

void Button::Describe(Fields& fields) {
  Control::Describe(fields);
  fields.Optional("onClick", onClick);
}

void Button::OnPointerClick(const PointerEvent&) {
  if (!Responds()) return;
  onClick.Invoke();
  clicked.Emit();
}

}  // namespace modara
