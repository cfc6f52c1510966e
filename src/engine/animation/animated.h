#pragma once

#include "engine/scene/component.h"

namespace modara {

/// A component that plays clips, in the frame's animation phase while it is enabled and active. One
/// whose clips don't fit its object is reported once, and switched off.
class Animated : public Component {
 protected:
  void OnEnable() override;
  /// `seconds` is the frame's scaled length, and may be 0.
  virtual void Animate(float seconds) = 0;

 private:
  friend class AnimationSystem;

  bool listed = false;
};

}  // namespace modara
