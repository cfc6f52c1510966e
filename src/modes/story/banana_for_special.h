#pragma once

#include "engine/physics/trigger_listener.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace modara {

/// A banana skin of the plot scenes, kicked away by the player's girl as she slips on it.
class BananaForSpecial final : public Component, public TriggerListener {
 public:
  static constexpr Vec3 kLandsAt{-4.2f, 0, -10};
  static constexpr float kJumpHeight = 2;
  static constexpr float kFlightSeconds = 1;
  static constexpr Vec3 kSpin{720, 0, 0};

  void OnTriggerEnter(Collider& other) override;

 private:
  Tween flight;
};

}  // namespace modara
