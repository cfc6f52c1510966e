#pragma once

#include "engine/base/math.h"

namespace modara {

/// Hears of the touches that are meant for a level rather than for the UI; see `EasyInput`.
class InputListener {
 public:
  virtual void OnMouseDown() {}
  /// Every touch that ends or is cancelled, accepted or not.
  virtual void OnMouseUp() {}
  /// An accepted touch has ended clear of the UI; it comes just before `OnMouseUp`.
  virtual void OnMouseClick() {}
  /// `delta` is the previous position less the current one, in canvas units, so a move to the right
  /// has a negative x.
  virtual void OnMouseMove(Vec2 /*delta*/) {}

 protected:
  ~InputListener() = default;
};

}  // namespace modara
