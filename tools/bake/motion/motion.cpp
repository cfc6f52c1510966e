/*
 * Works out the posture of a figure at one moment of a clip. `Motion::At` finds the keys around
 * the time with `Stretch`, blends the trunk and the legs from them, and lays the gait's steps or a
 * held pose's breath over the result. Only then does it build the `Posture` and blend the arms,
 * since their goals depend on where the trunk has ended up. The turn of the whole figure comes
 * last.
 */
#include "bake/motion/motion.h"

#include <algorithm>
#include <cmath>

namespace modara::bake {
namespace {

constexpr int kHeldSteps = 8;
constexpr int kGaitSteps = 48;
constexpr float kStepsPerSecond = 24;

/// The slope at a key between two stretches; flat wherever the value rests or turns round.
float Slope(float before, float after) {
  // The harmonic mean stays below twice the smaller slope, which keeps the curve from
  // overshooting: 1 and 3 give 1.5. Slopes of opposite sign, or a zero, don't reach the division.
  return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

/// The four keys around one moment of a motion.
class Stretch {
 public:
  Stretch(const Motion& motion, float time) {
    const int count = static_cast<int>(motion.keys.size());
    int current = 0;
    while (current + 1 < count && motion.keys[current + 1].time <= time) ++current;
    // Entries 1 and 2 enclose the time. In a loop of 2 seconds with keys at 0, 0.5 and 1, the last
    // key is followed by the first, moved to time 2.
    for (int i = 0; i < 4; ++i) {
      const int index = current + i - 1;
      const int wrapped = (index + 2 * count) % count;
      const Motion::Key& key = motion.keys[motion.loop ? wrapped : std::clamp(index, 0, count - 1)];
      poses[i] = &key.pose;
      // Beyond the ends a loop meets itself again, and anything else rests.
      times[i] =
          key.time + motion.seconds *
                         static_cast<float>(motion.loop ? (index - wrapped) / count
                                                        : index - std::clamp(index, 0, count - 1));
    }
    t = InverseLerp(times[1], times[2], time);
  }

  /// The value of whatever `read` takes from a pose.
  template <class Read>
  Vec3 Blend(Read read) const {
    const std::array<Vec3, 4> values = {read(*poses[0]), read(*poses[1]), read(*poses[2]),
                                        read(*poses[3])};
    Vec3 result;
    for (int axis = 0; axis < 3; ++axis) {
      const auto rate = [&](int i) {
        return (values[i + 1][axis] - values[i][axis]) / (times[i + 1] - times[i]);
      };
      // The slopes are per second while `t` runs from 0 to 1, hence the factor.
      const float span = times[2] - times[1];
      const float leaving = Slope(rate(0), rate(1)) * span;
      const float arriving = Slope(rate(1), rate(2)) * span;
      result[axis] = Lerp(values[1][axis], values[2][axis], SmoothStep(0, 1, t)) +
                     t * (1 - t) * ((1 - t) * leaving - t * arriving);
    }
    return result;
  }

  /// Everything but the arms, whose anchors have to be posed first.
  Pose Body() const {
    Pose body;
    body.turn = Blend([](const Pose& pose) { return Vec3(pose.turn); }).x;
    body.shift = Blend([](const Pose& pose) { return pose.shift; });
    for (const auto part : kTrunkTurns) {
      body.*part = Blend([&](const Pose& pose) { return pose.*part; });
    }
    for (const Side side : kBothSides) {
      for (const auto part : {&LegPose::sole, &LegPose::foot, &LegPose::knee}) {
        body.legs[side].*part = Blend([&](const Pose& pose) { return pose.legs[side].*part; });
      }
    }
    return body;
  }

  // Each key's arm is resolved against the posture of this moment, not the key's own, so a hand
  // anchored to the head follows it between keys.
  ArmGoal Arm(const Posture& posture, Side side) const {
    ArmGoal goal;
    for (const auto part : {&ArmGoal::wrist, &ArmGoal::elbow, &ArmGoal::hand}) {
      goal.*part =
          Blend([&](const Pose& pose) { return posture.GoalFor(side, pose.arms[side]).*part; });
    }
    return goal;
  }

 private:
  std::array<const Pose*, 4> poses;
  std::array<float, 4> times;
  float t;
};

bool IsHeld(const Motion& motion) { return motion.keys.size() == 1 && !motion.gait; }

void Breathe(float phase, Pose& pose) {
  const float angle = 2 * kPi * phase;
  pose.shift.x += 0.004f * std::sin(angle);
  pose.spine.z += 0.6f * std::sin(angle);
  pose.chest.x += 1.2f * std::cos(angle);
  pose.head += Vec3(-0.8f, 1.0f, 1.4f) * std::sin(angle - 0.8f);
  pose.hair.z += 1.5f * std::sin(angle - 1.6f);
}

}  // namespace

Posture Motion::At(const Skeleton& skeleton, float time) const {
  if (loop) time = Wrap(time, seconds);
  const Stretch stretch(*this, time);
  const float phase = time / seconds;
  Pose body = stretch.Body();
  if (gait) gait->Apply(phase, body);
  if (IsHeld(*this)) Breathe(phase, body);

  Posture posture(skeleton, body);
  for (const Side side : kBothSides) {
    // The first key alone sets how far the arms swing, even if later keys differ.
    const float swing = gait ? keys[0].pose.arms[side].swing * gait->ArmSwing(phase, side) : 0;
    posture.Reach(side, stretch.Arm(posture, side), swing);
  }
  // A wrist anchored to the ground is given in the unturned figure's space, so an earlier turn
  // would leave it behind.
  posture.Turn(body.turn);
  return posture;
}

int Motion::StepCount() const {
  if (gait) return kGaitSteps;
  return IsHeld(*this) ? kHeldSteps : static_cast<int>(std::ceil(seconds * kStepsPerSecond));
}

}  // namespace modara::bake
