#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/animation/animated.h"
#include "engine/animation/animation_controller.h"
#include "engine/animation/performance.h"

namespace modara {

/// Animates its object as a controller's state machine says. It keeps its state and its integers
/// while it is inactive, and comes back without a cross-fade. Naming a parameter or a state that
/// the controller doesn't have throws.
class Animator final : public Animated {
 public:
  void Describe(Fields& fields) override;
  void OnFieldsSet() override;

  int Integer(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  /// Counts in the next frame that this animator runs. If no transition takes it then, it lapses.
  void SetTrigger(std::string_view name);
  /// Goes to a state over a share of the present clip's length, and stays until a parameter
  /// changes.
  void CrossFade(std::string_view state, float share);

  std::string_view StateName() const;
  /// Of the clip that leads in the state; empty before the first frame.
  std::string_view ClipName() const;

 private:
  using Transition = AnimationController::Transition;

  void OnDisable() override;
  void Animate(float seconds) override;

  const AnimationController& Controller() const;
  void FollowTransitions();
  bool Applies(const Transition& transition, bool atEnd) const;
  void Begin(float fadeSeconds);
  void MeasureTravel(float seconds);
  void Show();

  Asset<AnimationController> controller;
  std::vector<int> integers;
  std::vector<int> triggers;
  bool parametersChanged = true;
  int state = 0;

  ClipBlender blender;
  /// Each fades in over those before it; the last is the state's.
  std::vector<Performance> performances;
  /// Unset until it has run a frame since it was switched on.
  std::optional<Vec3> lastPosition;
  float travelSpeed = 0;
};

}  // namespace modara
