#pragma once

#include "engine/base/signal.h"
#include "engine/scene/action.h"
#include "engine/ui/controls/control.h"

namespace modara {

/// Calls its bound handler, then its listeners, when it is tapped.
class Button : public Control {
 public:
  void Describe(Fields& fields) override;

  /// `Clicked().Clear()` removes the listeners, but not the bound handler.
  Signal<>& Clicked() { return clicked; }

  std::string BoundHandler() const override { return onClick.handler; }
  void OnPointerClick(const PointerEvent& event) override;

 private:
  Action onClick;
  Signal<> clicked;
};

}  // namespace modara
