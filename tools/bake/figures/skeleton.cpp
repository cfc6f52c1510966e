/*
 * Holds the rest poses of the two figures and derives the pose of the skirt's joints from that of
 * the legs. Both skeletons come from one table that differs only in the x of the arms, so
 * DrapeSkirt can measure the girl's legs for either figure.
 */
#include "bake/figures/skeleton.h"

#include <algorithm>
#include <cmath>

namespace modara::bake {
namespace {

Skeleton WithShouldersAt(float x) {
  using enum Joint;
  // The rows must follow the order of Joint, because the array is indexed by it. Each elbow shares
  // its forearm's position, and the four skirt joints lie level with the hips, so that they swing
  // about the same height as the thighs.
  return {{
      {"Pelvis", std::nullopt, {0, 0.96f, 0}}, {"Spine", Pelvis, {0, 1.08f, 0}},
      {"Chest", Spine, {0, 1.2f, 0}},          {"Neck", Chest, {0, 1.36f, 0}},
      {"Head", Neck, {0, 1.44f, 0}},           {"Hair", Chest, {0, 1.55f, -0.1f}},
      {"SkirtFront", Pelvis, {0, 0.92f, 0}},   {"SkirtBack", Pelvis, {0, 0.92f, 0}},
      {"HemFront", Pelvis, {0, 0.92f, 0}},     {"HemBack", Pelvis, {0, 0.92f, 0}},
      {"ArmL", Chest, {-x, 1.295f, 0}},        {"ForearmL", ArmL, {-x, 1.075f, 0}},
      {"ElbowL", ArmL, {-x, 1.075f, 0}},       {"HandL", ForearmL, {-x, 0.875f, 0}},
      {"ThighL", Pelvis, {-0.072f, 0.92f, 0}}, {"ShinL", ThighL, {-0.072f, 0.53f, 0}},
      {"FootL", ShinL, {-0.072f, 0.125f, 0}},  {"ArmR", Chest, {x, 1.295f, 0}},
      {"ForearmR", ArmR, {x, 1.075f, 0}},      {"ElbowR", ArmR, {x, 1.075f, 0}},
      {"HandR", ForearmR, {x, 0.875f, 0}},     {"ThighR", Pelvis, {0.072f, 0.92f, 0}},
      {"ShinR", ThighR, {0.072f, 0.53f, 0}},   {"FootR", ShinR, {0.072f, 0.125f, 0}},
  }};
}

}  // namespace

const Skeleton& GirlSkeleton() {
  static const Skeleton kSkeleton = WithShouldersAt(0.124f);
  return kSkeleton;
}

const Skeleton& ManSkeleton() {
  static const Skeleton kSkeleton = WithShouldersAt(0.166f);
  return kSkeleton;
}

// Run this after the thighs and shins are final, since it reads them and overwrites the four skirt
// joints. All four hang from the pelvis, as the thighs do, so the angles need no correction for a
// parent.
void DrapeSkirt(std::array<Quat, kJointCount>& turns) {
  using enum Joint;
  const auto bone = [](Joint from, Joint to) {
    return GirlSkeleton()[Index(to)].position - GirlSkeleton()[Index(from)].position;
  };
  // Degrees from straight down, positive towards the front.
  const auto swing = [](Vec3 fromHip) { return Degrees(std::atan2(fromHip.z, -fromHip.y)); };
  const Vec3 shinBone = bone(ShinR, FootR);
  std::array<float, 2> knees{}, ankles{}, hanging{};
  for (const int side : {0, 1}) {
    const Quat thigh = turns[Index(side ? ThighR : ThighL)];
    const Vec3 knee = thigh * bone(ThighR, ShinR);
    knees[side] = swing(knee);
    ankles[side] = swing(knee + thigh * turns[Index(side ? ShinR : ShinL)] * shinBone);
    // Over a bent knee the cloth falls straight down.
    hanging[side] = std::max(ankles[side], swing(knee + shinBone));
  }
  // A turn about kRight takes what hangs down backwards, hence the minus signs.
  turns[Index(SkirtFront)] = AngleAxis(-std::ranges::max(knees), kRight);
  turns[Index(SkirtBack)] = AngleAxis(-std::ranges::min(knees), kRight);
  turns[Index(HemFront)] = AngleAxis(-std::ranges::max(hanging), kRight);
  turns[Index(HemBack)] = AngleAxis(-std::ranges::min(ankles), kRight);
}

}  // namespace modara::bake
