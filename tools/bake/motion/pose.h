#pragma once

#include <array>

#include "engine/base/enum_names.h"
#include "engine/base/math.h"

namespace modara::bake {

/// Indexes the limbs of a pose.
enum Side { kLeftSide, kRightSide };

inline constexpr std::array<Side, 2> kBothSides = {kLeftSide, kRightSide};

/// Limbs are written as if on the right, with x pointing outwards. This converts a point or a
/// direction between that and the figure's space, either way.
constexpr Vec3 OnSide(Side side, Vec3 v) { return {side == kRightSide ? v.x : -v.x, v.y, v.z}; }

/// The same for Euler angles.
constexpr Vec3 TurnOnSide(Side side, Vec3 euler) {
  return side == kRightSide ? euler : Vec3(euler.x, -euler.y, -euler.z);
}

/// What a hand moves with.
enum class Anchor {
  Shoulder,  ///< The wrist is given as an offset from the shoulder, and turns with the chest.
  Pelvis,    ///< For the others it is given where it would be with the figure at rest.
  Head,
  Ground,
};

constexpr auto NamesOf(Anchor) {
  return std::to_array<EnumName<Anchor>>({{Anchor::Shoulder, "shoulder"},
                                          {Anchor::Pelvis, "pelvis"},
                                          {Anchor::Head, "head"},
                                          {Anchor::Ground, "ground"}});
}

/// Where a wrist is, and the directions in which the elbow, the fingers and the palm point.
struct ArmPose {
  Anchor on = Anchor::Shoulder;
  Vec3 wrist{0.1f, -0.4f, 0};
  Vec3 elbow{0, 0, -1};
  Vec3 fingers{0, -1, 0};
  Vec3 palm{-1, 0, 0};
  /// How far a gait swings it, in degrees each way.
  float swing = 0;
};

/// Where a foot stands. Pitched, it rolls on its toe or its heel, so a `sole` at height 0 always
/// touches the floor.
struct LegPose {
  /// The point below the ankle while the foot is flat.
  Vec3 sole{0.072f, 0, 0};
  /// Euler angles: a positive pitch lifts the heel, a positive yaw turns the toes out.
  Vec3 foot{0};
  Vec3 knee = kForward;
};

/// A figure at one moment: the trunk by Euler angles, each relative to the joint below, and the
/// limbs by where they end.
struct Pose {
  /// Turns the finished pose about the vertical, in degrees.
  float turn = 0;
  /// Moves the pelvis from its rest position.
  Vec3 shift{0};
  Vec3 pelvis{0};
  Vec3 spine{0};
  Vec3 chest{0};
  /// Shared between the neck and the head.
  Vec3 head{0};
  Vec3 hair{0};
  std::array<ArmPose, 2> arms;
  std::array<LegPose, 2> legs;
};

/// The members of a pose that are Euler angles.
inline constexpr std::array kTrunkTurns = {&Pose::pelvis, &Pose::spine, &Pose::chest, &Pose::head,
                                           &Pose::hair};

/// The same pose with left and right exchanged.
inline Pose Mirrored(Pose pose) {
  pose.turn = -pose.turn;
  pose.shift = OnSide(kLeftSide, pose.shift);
  for (const auto part : kTrunkTurns) pose.*part = TurnOnSide(kLeftSide, pose.*part);
  std::swap(pose.arms[kLeftSide], pose.arms[kRightSide]);
  std::swap(pose.legs[kLeftSide], pose.legs[kRightSide]);
  return pose;
}

}  // namespace modara::bake
