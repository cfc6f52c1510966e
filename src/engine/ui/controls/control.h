#pragma once

#include "engine/base/color.h"
#include "engine/ui/input/pointer.h"
#include "engine/ui/insets.h"
#include "engine/ui/ui_element.h"

namespace modara {

/// How a control's state changes the picture of its object and all below it. The transform is left
/// alone, so tweens and layouts never see a press.
struct ControlLook {
  float scale = 1;
  float drop = 0;
  Color tint;
  bool gray = false;
};

/// The base of buttons, toggles, sliders and text fields. It takes touches over its rectangle,
/// which counts as at least 44 units each way, and sinks a little while it is pressed.
class Control : public UiElement, public PressListener {
 public:
  void Describe(Fields& fields) override;

  /// A control that is not interactable is greyed, and stops touches but ignores them. One whose
  /// component is disabled does the same, but looks as usual.
  bool IsInteractable() const { return interactable; }
  void SetInteractable(bool value) { interactable = value; }

  ControlLook Look() const;

  Rect TouchArea(const Rect& area) const override;
  /// Interactable, as are all the canvas groups above it.
  bool Responds() const override;

  void OnPointerEnter(const PointerEvent&) override { underFinger = true; }
  void OnPointerExit(const PointerEvent&) override { underFinger = false; }
  void OnPointerDown(const PointerEvent&) override { held = Responds(); }
  void OnPointerUp(const PointerEvent&) override { held = false; }

 protected:
  void OnDisable() override;

  /// False for a control that looks the same in every state.
  bool feedback = true;

 private:
  void OnLateFrame() override;

  bool interactable = true;
  Insets touchPadding;
  Color disabledTint{0.92f, 0.87f, 1, 1};
  bool held = false;
  bool underFinger = false;
  /// From 0, at rest, to 1.
  float sunk = 0;
};

}  // namespace modara
