#pragma once

#include "engine/base/signal.h"
#include "engine/scene/action.h"
#include "engine/ui/controls/control.h"

namespace modara {

class UiImage;

/// A value from 0 to 1, left to right, shown by an image's fill and by a handle. When it is not
/// interactable it is a progress bar.
class Slider : public Control, public DragListener {
 public:
  Slider() { feedback = false; }

  void Describe(Fields& fields) override;
  void OnFieldsSet() override;

  float Value() const { return value; }
  /// Clamps. A change calls the bound handler and the listeners.
  void SetValue(float newValue);

  Signal<float>& Changed() { return changed; }

  std::string BoundHandler() const override { return onChange.handler; }
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

 private:
  void Show();

  float value = 0;
  Ref<UiImage> fill;
  /// Anchored at the value, along its parent.
  Ref<UiRect> handle;
  Action onChange;
  Signal<float> changed;
};

}  // namespace modara
