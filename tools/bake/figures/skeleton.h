#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/base/math.h"

namespace modara::bake {

/// The joints of every figure, parents before children.
enum class Joint {
  Pelvis,
  Spine,
  Chest,
  Neck,
  Head,
  Hair,  ///< Swings what hangs down the back.
  // These four carry every skirt, above and below the knees. `DrapeSkirt` turns them.
  SkirtFront,
  SkirtBack,
  HemFront,
  HemBack,
  ArmL,
  ForearmL,
  ElbowL,  ///< Turns by half of the forearm's bend, which keeps the elbow round.
  HandL,
  ThighL,
  ShinL,
  FootL,
  ArmR,
  ForearmR,
  ElbowR,
  HandR,
  ThighR,
  ShinR,
  FootR,
};

inline constexpr int kJointCount = 24;

/// One joint in the rest pose: the figure stands on y = 0 and faces +z, so that her left is -x, her
/// limbs hang straight down with the palms inwards, and no joint is rotated.
struct JointInfo {
  std::string_view name;
  std::optional<Joint> parent;
  /// In the figure's space, not the parent's.
  Vec3 position;
};

/// Indexed by `Joint`.
using Skeleton = std::array<JointInfo, kJointCount>;

const Skeleton& GirlSkeleton();

/// Differs from the girl's only in its wider shoulders, so a clip that turns the joints and moves
/// nothing but the pelvis suits both.
const Skeleton& ManSkeleton();

/// Given each joint's rotation relative to its parent, turns the skirt's joints so that the front
/// of a skirt stays ahead of both legs and its back behind them. Every pose ends with this.
void DrapeSkirt(std::array<Quat, kJointCount>& turns);

constexpr int Index(Joint joint) { return static_cast<int>(joint); }

/// The same joint of the other limb; a joint of the trunk is its own opposite.
constexpr Joint Opposite(Joint joint) {
  constexpr int kLimbJoints = Index(Joint::ArmR) - Index(Joint::ArmL);
  if (joint < Joint::ArmL) return joint;
  return static_cast<Joint>(Index(joint) + (joint < Joint::ArmR ? kLimbJoints : -kLimbJoints));
}

}  // namespace modara::bake
