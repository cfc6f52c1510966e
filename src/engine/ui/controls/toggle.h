#pragma once

#include "engine/base/signal.h"
#include "engine/scene/action.h"
#include "engine/ui/controls/control.h"

namespace modara {

/// A switch that a tap flips. It shows its state by activating one of two objects.
class Toggle : public Control {
 public:
  void Describe(Fields& fields) override;
  void OnFieldsSet() override;

  bool IsOn() const { return isOn; }
  /// A change calls the bound handler and the listeners, just as a tap does.
  void SetOn(bool on);
  /// Tells nobody.
  void SetOnSilently(bool on);

  Signal<bool>& Changed() { return changed; }

  std::string BoundHandler() const override { return onChange.handler; }
  void OnPointerClick(const PointerEvent& event) override;

 private:
  bool isOn = false;
  /// One of a set: turning it on turns its siblings off, and a tap never turns it off.
  bool exclusive = false;
  Ref<SceneObject> whenOn;
  Ref<SceneObject> whenOff;
  Action onChange;
  Signal<bool> changed;
};

}  // namespace modara
