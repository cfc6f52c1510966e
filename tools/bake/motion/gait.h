#pragma once

#include "bake/motion/pose.h"

namespace modara::bake {

/// A way of walking on the spot. While a foot is down it moves back at exactly `pace`, so it stands
/// still under a figure that travels at that speed. A fast gait keeps each foot down for less than
/// half of its cycle and skims the floor in between: legs of this length could otherwise only keep
/// up by scurrying.
struct Gait {
  /// Units a second.
  float pace = 1;
  /// The length of a cycle of two steps.
  float seconds = 1;
  /// How far a foot travels while it is down, and how far ahead of the hips it lands.
  float contact = 0.6f;
  float landing = 0.3f;
  /// How far from the centre line a foot lands, and how much further out it passes the other.
  float track = 0.06f;
  float clearance = 0;
  float lift = 0.08f;
  /// Degrees.
  float toesOut = 5;
  float heelStrike = 12;
  float toeOff = 35;
  /// How far the pelvis drops between steps, and moves to the side of the standing leg.
  float bob = 0.03f;
  float sway = 0.02f;
  /// Degrees by which the hips turn and tilt; the shoulders answer them.
  float twist = 8;
  float tilt = 4;

  /// The share of a cycle for which each foot is down.
  float Duty() const { return contact / (pace * seconds); }

  /// Replaces the legs of `pose` and sways its trunk. At phase 0 the right leg is under the hips.
  void Apply(float phase, Pose& pose) const;
  /// How far forwards that side's arm is, from -1 to 1.
  float ArmSwing(float phase, Side side) const;
};

}  // namespace modara::bake
