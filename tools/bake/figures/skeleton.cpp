#include "bake/figures/skeleton.h"

namespace modara::bake {
namespace {

Skeleton WithShouldersAt(float x) {
  using enum Joint;
  return {{
      {"Pelvis", std::nullopt, {0, 0.96f, 0}}, {"Spine", Pelvis, {0, 1.08f, 0}},
      {"Chest", Spine, {0, 1.2f, 0}},          {"Neck", Chest, {0, 1.36f, 0}},
      {"Head", Neck, {0, 1.44f, 0}},           {"Hair", Chest, {0, 1.55f, -0.1f}},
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

}  // namespace modara::bake
