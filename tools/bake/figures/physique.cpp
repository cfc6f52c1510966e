/*
 * Gives points on a figure's body, and the joint weights that move them, from a height and an
 * angle. The On functions look up a ring table, push the point out by the offset and attach
 * weights that depend mainly on height. Skin and garments that ask at the same height and angle
 * therefore bend together. The weight functions work in bands of height that meet where one joint
 * has everything, so no seam tears when the figure moves.
 */
#include "bake/figures/physique.h"

#include <cmath>

namespace modara::bake {
namespace {

using enum Joint;

/// Below this height the legs begin to move the hips.
constexpr float kLegsStart = 0.98f;

// The edges run downwards: 0 at 0.98, half at 0.87 and 1 from 0.76 down.
float LegShare(float y) { return SmoothStep(kLegsStart, 0.76f, y); }

/// The four greatest of more shares, made to add up to 1 again.
Weights Strongest(std::vector<std::pair<float, Joint>> shares) {
  // Pairs compare by share first, so the greatest come to the front. At least four shares are
  // needed.
  std::ranges::sort(shares, std::greater());
  Weights weights;
  for (int i = 0; i < 4; ++i) {
    weights.amounts[i] = shares[i].first;
    weights.joints[i] = Index(shares[i].second);
  }
  weights.amounts /= glm::dot(weights.amounts, Vec4(1));
  return weights;
}

const Skeleton& SkeletonNamed(const JsonView& name) {
  if (name.As<std::string>() == "girl") return GirlSkeleton();
  if (name.As<std::string>() == "man") return ManSkeleton();
  name.Fail("expected girl or man");
}

Weights ArmWeights(float y) {
  constexpr float kElbow = 1.075f;
  if (y < 0.97f) return Blend(HandR, ForearmR, SmoothStep(0.86f, 0.9f, y));
  // The elbow joint has all the weight at 1.075 and hands it over within 0.05, to the arm above
  // and the forearm below. The change of partner at that height is not seen, as its share is 0
  // there.
  return Blend(ElbowR, y > kElbow ? ArmR : ForearmR, SmoothStep(0, 0.05f, std::abs(y - kElbow)));
}

Weights LegWeights(float y) {
  // The bands meet at 0.7 with all weight on the thigh and at 0.3 with all on the shin.
  if (y > 0.7f) return HipWeights(y, 1);
  if (y > 0.3f) return Blend(ShinR, ThighR, SmoothStep(0.47f, 0.59f, y));
  return Blend(FootR, ShinR, InverseLerp(0.125f, 0.18f, y));
}

}  // namespace

Physique::Physique(const JsonView& figure)
    : skeleton(SkeletonNamed(figure["skeleton"])),
      torso(figure["torso"]),
      arm(figure["arm"]),
      leg(figure["leg"]),
      skull(figure["skull"]),
      bust(figure["bust"].Or(0.f)),
      handSize(figure["hands"].Or(1.08f)) {}

Vertex Physique::OnTorso(float y, float angle, float offset) const {
  Vec3 point = torso.Point(y, angle, offset);
  // The shoulders face up, not out.
  point.y += offset * SmoothStep(1.3f, 1.34f, y) * SmoothStep(1.44f, 1.37f, y);
  // Makes two bumps on the front, strongest at 45 degrees to either side and gone at the middle
  // and the flanks. The offset plays no part, so clothes bulge just as the skin does.
  const float across = SmoothStep(0, 0.3f, std::cos(angle)) * std::pow(std::sin(2 * angle), 2.f);
  point.z += bust * across * std::exp(-std::pow((y - 1.225f) / 0.045f, 2.f));
  return {.position = point, .weights = TorsoWeights(y)};
}

Vertex Physique::OnArm(float y, float angle, float offset) const {
  // Towards the top of the arm the offset turns from outwards to upwards. At a dome of 0.75, half
  // of it still goes outwards and 0.6 of it goes up.
  const float dome = SmoothStep(Position(ArmR).y, kArmTop, y);
  const Vec3 point = arm.Point(y, angle, offset * std::sqrt(1 - dome));
  return {.position = point + Vec3(Position(ArmR).x, offset * dome * 0.8f, 0),
          .weights = ArmWeights(y)};
}

Vertex Physique::OnLeg(float y, float angle, float offset) const {
  return {.position = leg.Point(y, angle, offset) + kRight * Position(ThighR).x,
          .weights = LegWeights(y)};
}

Vec3 Physique::TorsoNormal(float y, float angle) const {
  // Measured on OnTorso itself, so the bust tilts the normal too. The cross product must keep this
  // order to point outwards.
  const Vec3 around = OnTorso(y, angle + 0.2f).position - OnTorso(y, angle - 0.2f).position;
  const Vec3 up = OnTorso(y + 0.015f, angle).position - OnTorso(y - 0.015f, angle).position;
  return glm::normalize(glm::cross(around, up));
}

Vec3 Physique::OnFace(Vec2 at, float offset) const {
  // Half of the half width gives 30 degrees. The clamp keeps the arcsine defined for points beyond
  // the face's edge.
  const float across = glm::clamp(at.x / skull.At(at.y).halfWidth, -1.f, 1.f);
  return skull.Point(at.y, std::asin(across), offset);
}

Weights Rigid(Joint joint) { return {.joints = {Index(joint)}}; }

Weights Blend(Joint from, Joint to, float share) {
  return {{Index(from), Index(to)}, {1 - share, share, 0, 0}};
}

// At the waist the spine has all the weight, at 1.3 the chest and at 1.39 the neck, so
// neighbouring bands agree.
Weights TorsoWeights(float y) {
  if (y > 1.39f) return Blend(Neck, Head, SmoothStep(1.4f, 1.46f, y));
  if (y > 1.3f) return Blend(Chest, Neck, SmoothStep(1.352f, 1.39f, y));
  if (y > kWaist) return Blend(Spine, Chest, SmoothStep(kWaist, 1.22f, y));
  return Blend(Pelvis, Spine, SmoothStep(0.98f, kWaist, y));
}

Weights HipWeights(float y, float right) {
  if (y > kLegsStart) return TorsoWeights(y);
  const float legs = LegShare(y);
  // At 0.87 the legs have half: with `right` at 0.5, the pelvis gets 0.5 and each thigh 0.25.
  return {{Index(Pelvis), Index(ThighR), Index(ThighL)},
          {1 - legs, legs * right, legs * (1 - right), 0}};
}

Weights SkirtWeights(float y, float angle, float clearance) {
  if (y > kLegsStart) return TorsoWeights(y);
  // How far the skirt flares for each unit below the waist: 0.1 clear at 0.59 is 0.2. The return
  // above keeps the divisor above 0.1.
  const float slope = clearance / (kWaist - y);
  // The wider a skirt, the further a leg swings inside it before it pushes.
  const float pushed = std::max(0.4f, 1 - slope);
  // Cloth that lies on a thigh goes wherever that goes; only its middle panel spans the stride.
  const float tight = SmoothStep(0.27f, 0.05f, slope);
  // Is 1 at the front and back and 0 at the sides. On a tight skirt it rises only within about 35
  // degrees of the middle, which leaves the rest to the thighs.
  const float facing = SmoothStep(0.82f * tight, Lerp(0.9f, 1.f, tight), std::abs(std::cos(angle)));
  const float aside = pushed * (1 - facing) * Lerp(0.7f, 1.f, tight);
  // What no leg pushes hangs halfway between front and back, and so rises when she sits.
  const float spread = std::copysign(pushed * facing, std::cos(angle));
  // The sides, front and back add up to 1. At the very front with a slope of 0.2, `pushed` is 0.8
  // and `aside` 0, so the front gets 0.9 and the back 0.1.
  const float front = (1 - aside + spread) / 2;
  const float back = (1 - aside - spread) / 2;
  const float legs = LegShare(y);
  // Moves weight from the skirt joints to the hem joints, half of it at 0.45. The legs' share is
  // already 1 at these heights, so the differences below cannot be negative.
  const float belowKnee = SmoothStep(0.56f, 0.34f, y);
  return Strongest({{1 - legs, Pelvis},
                    {legs * aside, std::sin(angle) > 0 ? ThighR : ThighL},
                    {(legs - belowKnee) * front, SkirtFront},
                    {(legs - belowKnee) * back, SkirtBack},
                    {belowKnee * front, HemFront},
                    {belowKnee * back, HemBack}});
}

Vec3 OnScalp(float azimuth, float elevation, float lift) {
  // Elevation is negated because a positive turn about x tips forward down. Straight ahead with no
  // lift, z is 0.123; straight up, y is 1.709.
  return kScalpCentre + (kScalpRadii + lift) * (FromEuler({-elevation, azimuth, 0}) * kForward);
}

}  // namespace modara::bake
