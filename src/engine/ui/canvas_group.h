#pragma once

#include "engine/scene/component.h"

namespace modara {

/// Fades everything on and below its object, and can keep touches from it. Groups multiply.
class CanvasGroup final : public Component {
 public:
  void Describe(Fields& fields) override;

  float Alpha() const { return alpha; }
  void SetAlpha(float value) { alpha = value; }

  /// When false, the controls below ignore touches but still stop them.
  bool IsInteractable() const { return interactable; }
  void SetInteractable(bool value) { interactable = value; }

  /// When false, touches pass through everything below. An alpha of 0 alone doesn't do that.
  bool BlocksTouches() const { return blocksTouches; }
  void SetBlocksTouches(bool value) { blocksTouches = value; }

 private:
  float alpha = 1;
  bool interactable = true;
  bool blocksTouches = true;
};

}  // namespace modara
