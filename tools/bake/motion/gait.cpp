#include "bake/motion/gait.h"

#include <algorithm>
#include <cmath>

namespace modara::bake {
namespace {

/// How far a foot may coast on past either end of its contact before it turns round. Coasting is
/// what makes it leave and meet the floor without a jerk.
constexpr float kLongestCoast = 0.06f;
/// Radians of the cycle by which the arms and the hair trail the body.
constexpr float kArmLag = 0.25f;
constexpr float kHairLag = 1;

LegPose Planted(const Gait& gait, float t) {
  const float pitch = gait.toeOff * std::pow(InverseLerp(0.55f, 1, t), 2.0f) -
                      gait.heelStrike * SmoothStep(0.22f, 0, t);
  return {.sole = {gait.track, 0, gait.landing - gait.contact * t},
          .foot = {pitch, gait.toesOut, 0}};
}

LegPose Swinging(const Gait& gait, float t) {
  // The floor's speed, in units for the whole swing.
  const float floorSpeed = gait.pace * gait.seconds * (1 - gait.Duty());
  const float fading = std::max(4.0f, floorSpeed / kLongestCoast / 2.7f);
  const float coast = floorSpeed * ((1 - t) * std::pow(t, fading) - t * std::pow(1 - t, fading));
  const float z = gait.landing - gait.contact * SmoothStep(0.85f, 0.12f, t) + coast;

  // The heel flicks up early; once past the other leg the foot skims ahead on a straight knee.
  const float arc =
      0.8f * SmoothStep(0, 0.25f, t) * SmoothStep(0.72f, 0.3f, t) + 0.2f * std::sin(kPi * t);
  const float pitch = (gait.toeOff + 10 * SmoothStep(0, 0.15f, t)) * SmoothStep(0.72f, 0.25f, t) -
                      gait.heelStrike * SmoothStep(0.55f, 0.85f, t);
  const float passing = std::pow(std::sin(kPi * t), 2.0f);
  return {.sole = {gait.track + gait.clearance * passing, gait.lift * arc, z},
          .foot = {pitch, gait.toesOut, 0}};
}

}  // namespace

void Gait::Apply(float phase, Pose& pose) const {
  const float duty = Duty();
  for (const Side side : kBothSides) {
    const float sinceLanding = Wrap(phase + duty / 2 + (side == kRightSide ? 0 : 0.5f), 1);
    LegPose leg = sinceLanding <= duty ? Planted(*this, sinceLanding / duty)
                                       : Swinging(*this, (sinceLanding - duty) / (1 - duty));
    leg.knee = pose.legs[side].knee;
    pose.legs[side] = leg;
  }

  const float angle = 2 * kPi * phase;
  const float onRight = std::cos(angle);
  const float leftAhead = std::sin(angle);
  pose.shift += Vec3(sway * onRight, -bob * leftAhead * leftAhead, 0);
  pose.pelvis += Vec3(0, twist * leftAhead, tilt * onRight);
  pose.spine += Vec3(0, -0.7f * twist * leftAhead, -0.8f * tilt * onRight);
  pose.chest += Vec3(0, -0.9f * twist * leftAhead, -0.6f * tilt * onRight);
  pose.head += Vec3(0, 0.6f * twist * leftAhead, 0.4f * tilt * onRight);
  pose.hair +=
      Vec3(2 * std::cos(2 * angle - kHairLag), 0, 1.6f * tilt * std::cos(angle - kHairLag));
}

float Gait::ArmSwing(float phase, Side side) const {
  return std::sin(2 * kPi * phase - kArmLag) * (side == kRightSide ? 1.0f : -1.0f);
}

}  // namespace modara::bake
