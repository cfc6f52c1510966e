/*
 * Keeps an on or off state, flipped by a tap or set by a caller, and shows it before announcing
 * it.
 */
#include "engine/ui/controls/toggle.h"

#include "engine/scene/fields.h"

namespace modara {

void Toggle::Describe(Fields& fields) {
  Control::Describe(fields);
  fields.Optional("on", isOn);
  fields.Optional("exclusive", exclusive);
  fields.Optional("whenOn", whenOn);
  fields.Optional("whenOff", whenOff);
  fields.Optional("onChange", onChange);
}

void Toggle::OnFieldsSet() {
  Control::OnFieldsSet();
  SetOnSilently(isOn);
}

void Toggle::SetOn(bool on) {
  if (on == isOn) return;
  SetOnSilently(on);
  if (on && exclusive && Object().Parent()) {
    // The siblings are told first: turning B on while A is on reports A's "false", then B's
    // "true". Turning off never enters this loop, so the calls don't go round in circles.
    for (const Ref<SceneObject>& sibling : Object().Parent()->Children()) {
      const Ref<Toggle> other = sibling->Get<Toggle>();
      if (other && other.Get() != this) other->SetOn(false);
    }
  }
  onChange.Invoke(on ? "true" : "false");
  changed.Emit(on);
}

void Toggle::SetOnSilently(bool on) {
  isOn = on;
  if (whenOn) whenOn->SetActive(on);
  if (whenOff) whenOff->SetActive(!on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
  // For an exclusive toggle that is already on, this asks for the state it has, and SetOn does
  // nothing.
  if (Responds()) SetOn(exclusive || !isOn);
}

}  // namespace modara
