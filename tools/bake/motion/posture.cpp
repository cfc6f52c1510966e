/*
 * Places the joints of a figure from the goals in a pose. Positions and rotations are kept in the
 * figure's space, and a joint is placed from its parent, so the work runs from the pelvis
 * outwards. The constructor does the trunk and the legs; `GoalFor` then translates an arm's pose
 * into a goal and `Reach` carries it out. Arms and legs share one two-bone solver, which leaves
 * the hand or foot for its caller to place. `LocalRotations` converts the result for export.
 */
#include "bake/motion/posture.h"

#include <algorithm>
#include <cmath>

namespace modara::bake {
namespace {

/// A limb stops just short of straight, where its bend would have no direction.
constexpr float kLongestReach = 0.999f;
// As a share of the limb's length, like the longest reach. It keeps the solver from dividing by a
// span of zero when the goal lies on the shoulder or the hip.
constexpr float kShortestReach = 0.15f;
constexpr float kDeepestSink = 0.1f;
constexpr float kNeckShare = 0.4f;
/// How much of the chest's lean long hair undoes by hanging, and up to which angle.
constexpr float kHairHang = 0.6f;
constexpr float kHairHangLimit = 16;

// `axis` must have length 1.
Vec3 Perpendicular(Vec3 v, Vec3 axis) { return Normalized(v - axis * glm::dot(v, axis)); }

/// The rotation of a bone that hangs along -y at rest, given where its x axis and its end point.
Quat BoneRotation(Vec3 xAxis, Vec3 along) {
  // `xAxis` must be a unit vector at right angles to `along`, or the matrix would not be a
  // rotation.
  const Vec3 yAxis = -Normalized(along);
  return glm::normalize(glm::quat_cast(Mat3(xAxis, yAxis, glm::cross(xAxis, yAxis))));
}

/// Splits a hand's rotation into a twist and a bend, as `ArmGoal::hand` has them.
Vec3 WristAngles(const Quat& rotation) {
  // A quaternion and its negative are the same rotation but give angles 360 degrees apart, so the
  // twist is brought back to the short way round.
  const float twist = DeltaAngle(0, Degrees(2 * std::atan2(rotation.y, rotation.w)));
  // With the twist undone from the left, only the bend is left. Its axis is level, which leaves y
  // free to hold the twist. `Reach` puts the two together in the same order.
  const Vec3 bent = AngleAxis(-twist, kUp) * rotation * kUp;
  return Normalized(glm::cross(kUp, bent)) * AngleBetween(kUp, bent) + kUp * twist;
}

Vec3 HairHang(const Quat& chest) {
  const Vec3 up = glm::inverse(chest) * kUp;
  // Leaning forwards, the back holds the hair up.
  const float pitch = std::max(0.0f, Degrees(std::asin(glm::clamp(up.z, -1.0f, 1.0f))));
  const float roll = -Degrees(std::asin(glm::clamp(up.x, -1.0f, 1.0f)));
  // A chest that leans back by 20 degrees gives 12; at 30 degrees the 18 is cut to 16.
  return glm::clamp(Vec3(pitch, 0, roll) * kHairHang, -kHairHangLimit, kHairHangLimit);
}

}  // namespace

Posture::Posture(const Skeleton& skeleton, const Pose& pose) : skeleton(&skeleton) {
  using enum Joint;
  rotations.fill(kNoRotation);
  PlacePelvis(pose);
  Bend(Spine, pose.spine);
  Bend(Chest, pose.chest);
  Bend(Neck, pose.head * kNeckShare);
  Bend(Head, pose.head * (1 - kNeckShare));
  // The chest has to be posed by now, as the hang depends on its rotation.
  Bend(Hair, pose.hair + HairHang(Rotation(Chest)));
  for (const Side side : kBothSides) {
    const LegPose& leg = pose.legs[side];
    const Joint foot = JointOn(side, FootR);
    SolveLimb(JointOn(side, ThighR), JointOn(side, ShinR), foot, AnkleFor(side, leg),
              OnSide(side, leg.knee), 1);
    // The foot's angles are relative to the figure, not to the shin, so a flat foot stays flat
    // however the knee bends.
    Place(foot, FromEuler(TurnOnSide(side, leg.foot)));
    // `Reach` asks for the shoulder's position before it solves the arm.
    Bend(JointOn(side, ArmR), Vec3(0));
  }
}

void Posture::PlacePelvis(const Pose& pose) {
  using enum Joint;
  rotations[Index(Pelvis)] = FromEuler(pose.pelvis);
  positions[Index(Pelvis)] = Rest(Pelvis) + pose.shift;

  const float reach = glm::distance(Rest(ThighR), Rest(FootR)) * kLongestReach;
  float sink = 0;
  for (const Side side : kBothSides) {
    const Vec3 span =
        Carried(Pelvis, Rest(JointOn(side, ThighR))) - AnkleFor(side, pose.legs[side]);
    // The hip can be no higher above the ankle than the leg allows at this sideways distance. With
    // a reach of 0.8 and the foot 0.48 ahead that is 0.64, so a hip at 0.7 has to sink by 0.06.
    const float heightSquared = reach * reach - span.x * span.x - span.z * span.z;
    sink = std::max(sink, span.y - std::sqrt(std::max(0.0f, heightSquared)));
  }
  // A figure that sits or lies gains no reach by sinking.
  const float standing = SmoothStep(-0.5f, -0.3f, pose.shift.y);
  positions[Index(Pelvis)].y -= std::min(sink, kDeepestSink) * standing;
}

// The contact point stays where the flat foot had it, and the ankle turns about it. At a pitch of
// 0 the contact cancels out, so changing from heel to toe there causes no jump.
Vec3 Posture::AnkleFor(Side side, const LegPose& leg) const {
  const Vec3 contact(0, 0, leg.foot.x > 0 ? kToeContact : kHeelContact);
  const Vec3 ankle(0, Rest(Joint::FootR).y, 0);
  return OnSide(side, leg.sole + AngleAxis(leg.foot.y, kUp) * contact +
                          FromEuler(leg.foot) * (ankle - contact));
}

ArmGoal Posture::GoalFor(Side side, const ArmPose& arm) const {
  const Joint anchor = arm.on == Anchor::Shoulder ? Joint::Chest
                       : arm.on == Anchor::Head   ? Joint::Head
                                                  : Joint::Pelvis;
  const bool carried = arm.on != Anchor::Ground;
  const auto direction = [&](Vec3 written) {
    return (carried ? Rotation(anchor) : kNoRotation) * OnSide(side, Normalized(written));
  };
  const Vec3 wrist =
      OnSide(side, arm.on == Anchor::Shoulder ? Rest(Joint::ArmR) + arm.wrist : arm.wrist);
  ArmGoal goal{.wrist = carried ? Carried(anchor, wrist) : wrist, .elbow = direction(arm.elbow)};

  // The hand is stored relative to the forearm, whose rotation is known only once the arm is
  // solved. A copy is solved for that, and this posture stays untouched.
  Posture trial = *this;
  trial.SolveArm(side, goal.wrist, goal.elbow);
  const Vec3 fingers = direction(arm.fingers);
  const Vec3 palm = Perpendicular(direction(arm.palm), fingers);
  // The palms face each other at rest, so the hand's x axis points out of the back of the right
  // hand but out of the palm of the left.
  goal.hand = WristAngles(glm::inverse(trial.Rotation(JointOn(side, Joint::ForearmR))) *
                          BoneRotation(side == kRightSide ? -palm : palm, fingers));
  return goal;
}

void Posture::Reach(Side side, const ArmGoal& goal, float swing) {
  using enum Joint;
  const Joint upper = JointOn(side, ArmR);
  const Joint lower = JointOn(side, ForearmR);
  const Quat swung = AngleAxis(-swing, kRight);
  SolveArm(side, Position(upper) + swung * (goal.wrist - Position(upper)), swung * goal.elbow);
  // Placed before the forearm is twisted, so the elbow takes half of the bend and none of the
  // twist.
  Place(JointOn(side, ElbowR), Lerp(Rotation(upper), Rotation(lower), 0.5f));

  // The forearm takes half of the twist, or the wrist would wring like a towel.
  const Quat halfTwist = AngleAxis(goal.hand.y / 2, kUp);
  const Vec3 bend(goal.hand.x, 0, goal.hand.z);
  Place(lower, Rotation(lower) * halfTwist);
  Place(JointOn(side, HandR),
        Rotation(lower) * halfTwist * AngleAxis(glm::length(bend), Normalized(bend)));
}

void Posture::SolveArm(Side side, Vec3 wrist, Vec3 elbow) {
  using enum Joint;
  SolveLimb(JointOn(side, ArmR), JointOn(side, ForearmR), JointOn(side, HandR), wrist, elbow, -1);
}

void Posture::SolveLimb(Joint upper, Joint lower, Joint end, Vec3 goal, Vec3 pole, float restPole) {
  const float upperLength = glm::distance(Rest(upper), Rest(lower));
  const float lowerLength = glm::distance(Rest(lower), Rest(end));
  const float length = upperLength + lowerLength;
  Place(upper, kNoRotation);
  const Vec3 toGoal = goal - Position(upper);
  const float span =
      glm::clamp(glm::length(toGoal), length * kShortestReach, length * kLongestReach);

  const Vec3 along = Normalized(toGoal);
  const Vec3 outwards = Perpendicular(pole, along);
  // The law of cosines gives how far along the line to the goal the bend lies. Two bones of 0.3
  // and a span of 0.48 put it 0.24 along and 0.18 to the side.
  const float ahead =
      (upperLength * upperLength - lowerLength * lowerLength + span * span) / (2 * span);
  const Vec3 toBend =
      along * ahead + outwards * std::sqrt(upperLength * upperLength - ahead * ahead);
  // Knees bend forwards and elbows backwards. The sign makes the hinge point along +x for both, as
  // the bones' x axes do at rest.
  const Vec3 hinge = glm::cross(outwards, along) * restPole;
  Place(upper, BoneRotation(hinge, toBend));
  Place(lower, BoneRotation(hinge, along * span - toBend));
}

void Posture::Turn(float degrees) {
  const Quat turn = AngleAxis(degrees, kUp);
  for (Vec3& position : positions) position = turn * position;
  for (Quat& rotation : rotations) rotation = turn * rotation;
}

std::array<Quat, kJointCount> Posture::LocalRotations() const {
  std::array<Quat, kJointCount> turns = rotations;
  for (int joint = 0; joint < kJointCount; ++joint) {
    if (const auto parent = (*skeleton)[joint].parent) {
      // The parent is read from `rotations`, which stays in the figure's space, so the order of
      // the joints doesn't matter.
      turns[joint] = glm::normalize(glm::inverse(Rotation(*parent)) * rotations[joint]);
    }
  }
  DrapeSkirt(turns);
  return turns;
}

Vec3 Posture::Carried(Joint joint, Vec3 restPoint) const {
  return Position(joint) + Rotation(joint) * (restPoint - Rest(joint));
}

// The parent has to be placed already. Children placed earlier don't follow and must be placed
// again.
void Posture::Place(Joint joint, const Quat& rotation) {
  positions[Index(joint)] = Carried(*(*skeleton)[Index(joint)].parent, Rest(joint));
  rotations[Index(joint)] = rotation;
}

void Posture::Bend(Joint joint, Vec3 euler) {
  Place(joint, Rotation(*(*skeleton)[Index(joint)].parent) * FromEuler(euler));
}

}  // namespace modara::bake
