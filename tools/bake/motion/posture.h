#pragma once

#include <array>

#include "bake/figures/skeleton.h"
#include "bake/motion/pose.h"

namespace modara::bake {

/// Where a foot touches the floor when it rolls, along z from the point below its ankle.
inline constexpr float kToeContact = 0.13f;
inline constexpr float kHeelContact = -0.03f;

/// An arm's pose in terms that blend well, whatever it was anchored to.
struct ArmGoal {
  /// In the figure's space.
  Vec3 wrist{0};
  Vec3 elbow{0};
  /// From the forearm, in degrees: y twists about it, and x and z are the axis and size of the
  /// bend.
  Vec3 hand{0};
};

/// The joints of a posed figure, in the figure's space. A limb that can't reach its goal stretches
/// towards it.
class Posture {
 public:
  /// Poses the trunk and the legs. The pelvis sinks a little where a foot couldn't reach otherwise.
  Posture(const Skeleton& skeleton, const Pose& pose);

  ArmGoal GoalFor(Side side, const ArmPose& arm) const;
  /// Poses an arm, swung forwards about the shoulder by `swing` degrees.
  void Reach(Side side, const ArmGoal& goal, float swing);
  /// Turns the whole figure about the vertical.
  void Turn(float degrees);

  Vec3 Position(Joint joint) const { return positions[Index(joint)]; }
  Quat Rotation(Joint joint) const { return rotations[Index(joint)]; }
  /// Each relative to the joint's parent, with the skirt draped.
  std::array<Quat, kJointCount> LocalRotations() const;
  /// Where the joint has taken a point of the figure at rest.
  Vec3 Carried(Joint joint, Vec3 restPoint) const;

 private:
  Vec3 Rest(Joint joint) const { return (*skeleton)[Index(joint)].position; }
  void Place(Joint joint, const Quat& rotation);
  void Bend(Joint joint, Vec3 euler);
  void PlacePelvis(const Pose& pose);
  Vec3 AnkleFor(Side side, const LegPose& leg) const;
  void SolveArm(Side side, Vec3 wrist, Vec3 elbow);
  void SolveLimb(Joint upper, Joint lower, Joint end, Vec3 goal, Vec3 pole, float restPole);

  const Skeleton* skeleton;
  std::array<Vec3, kJointCount> positions;
  std::array<Quat, kJointCount> rotations;
};

/// That side's version of a joint of the right limbs.
constexpr Joint JointOn(Side side, Joint right) {
  return side == kRightSide ? right : Opposite(right);
}

}  // namespace modara::bake
