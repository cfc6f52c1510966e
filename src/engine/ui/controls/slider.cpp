/*
 * Turns a press or drag into a share of the rectangle's width, and shows that share before telling
 * the handler and then the listeners.
 */
#include "engine/ui/controls/slider.h"

#include <fmt/core.h>

#include "engine/scene/fields.h"
#include "engine/ui/ui_image.h"

namespace modara {

void Slider::Describe(Fields& fields) {
  Control::Describe(fields);
  fields.Optional("value", value);
  fields.Optional("fill", fill);
  fields.Optional("handle", handle);
  fields.Optional("onChange", onChange);
}

void Slider::OnFieldsSet() {
  Control::OnFieldsSet();
  Show();
}

void Slider::SetValue(float newValue) {
  // The clamped value is compared, so 1.4 given to a slider that is already at 1 tells nobody.
  if (std::exchange(value, Clamp01(newValue)) == Clamp01(newValue)) return;
  Show();
  onChange.Invoke(fmt::format("{}", value));
  changed.Emit(value);
}

void Slider::Show() {
  if (fill) fill->SetFillAmount(value);
  if (handle) handle->SetAnchors({value, handle->AnchorMin().y}, {value, handle->AnchorMax().y});
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Control::OnPointerDown(event);
  OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
  const Rect area = GetRect().Area();
  const std::optional<Vec2> point = GetRect().ScreenToLocal(event.position);
  // In an area from -100 to 100, a touch at 50 gives 0.75; one outside is clamped by SetValue.
  if (point && Responds()) SetValue(InverseLerp(area.x, area.Max().x, point->x));
}

}  // namespace modara
