#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace modara {

/// Springs its object up from a smaller size whenever it is enabled. Inside a `BaseDialog`, which
/// pops in as a whole, it does nothing.
class PopIn final : public Component {
 public:
  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { pop.Complete(); }

 private:
  float from = 0.6f;
  float delay = 0;
  float seconds = 0.3f;
  Vec3 fullScale{1};
  Tween pop;
};

/// Keeps a decoration moving on the unscaled clock: it turns steadily, and swings about its pose.
/// Nothing else should change a part of the pose that this does.
class IdleMotion final : public Component {
 public:
  void Describe(Fields& fields) override;

 protected:
  void OnStart() override;

 private:
  void OnFrame() override;

  /// Degrees a second.
  float spin = 0;
  // The reach of the swing: a share of the scale, degrees, and canvas units.
  float pulse = 0;
  float rock = 0;
  Vec2 drift{0};
  /// The length of one swing, and where in it the object starts, from 0 to 1.
  float seconds = 1.4f;
  float phase = 0;

  Vec3 restScale{1};
  float restAngle = 0;
  Vec2 offset{0};
  double time = 0;
};

}  // namespace modara
