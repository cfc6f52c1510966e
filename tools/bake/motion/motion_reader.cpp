/*
 * Turns the JSON of motion files into motions ready to be sampled. The named parts gather in maps
 * that outlive a single `Read`, and each reader method starts from a value it is given or finds by
 * name, then overwrites just the members that the JSON has. Arms and legs go into poses, and poses
 * and gaits into motions, so the sections are read in that order. A name has to be defined before
 * it is used.
 */
#include "bake/motion/motion_reader.h"

#include <fmt/core.h>

#include <algorithm>

namespace modara::bake {
namespace {

constexpr float kBreathSeconds = 2.8f;

// The reference points into the map; the callers copy from it before anything is replaced there.
template <class Part>
const Part& Find(const std::map<std::string, Part>& parts, const JsonView& name) {
  const auto found = parts.find(name.As<std::string>());
  if (found == parts.end()) name.Fail(fmt::format("{} has not been defined", name.Dump()));
  return found->second;
}

// A missing member leaves the value as it was, which is what lets parts inherit from each other.
template <class Value>
void Update(Value& value, const JsonView& json) {
  value = json.Or(value);
}

/// Fails for a member that is neither a pose's nor in `others`.
void AllowPoseAnd(const JsonView& json, std::initializer_list<std::string_view> others) {
  static constexpr std::string_view kPoseKeys[] = {"like",  "turn", "shift", "pelvis", "spine",
                                                   "chest", "head", "hair",  "arms",   "armL",
                                                   "armR",  "legs", "legL",  "legR",   "mirror"};
  for (const auto& [key, member] : json.Members()) {
    if (std::ranges::count(kPoseKeys, key) + std::ranges::count(others, key) == 0) {
      member.Fail("unknown key");
    }
  }
}

}  // namespace

void MotionReader::Read(const JsonView& file) {
  file.AllowOnly({"arms", "legs", "gaits", "poses", "motions"});
  for (const auto& [name, json] : file["arms"].Members()) arms[name] = ReadArm(json, {});
  for (const auto& [name, json] : file["legs"].Members()) legs[name] = ReadLeg(json, {});
  for (const auto& [name, json] : file["gaits"].Members()) gaits[name] = ReadGait(json);
  for (const auto& [name, json] : file["poses"].Members()) {
    AllowPoseAnd(json, {});
    poses[name] = ReadPose(json, {});
  }
  for (const auto& [name, json] : file["motions"].Members()) {
    Motion motion = ReadMotion(json);
    motion.name = name;
    // The last pose is kept under the motion's name, so that a later motion can start `like` the
    // end of this one. It takes the place of a pose with the same name, and has to be copied
    // before the motion is moved away.
    poses[name] = motion.keys.back().pose;
    motions[name] = std::move(motion);
  }
}

std::vector<Motion> MotionReader::Motions() const {
  std::vector<Motion> all;
  for (const auto& [name, motion] : motions) all.push_back(motion);
  return all;
}

// A string stands for a named arm as a whole. An object changes `arm`, unless `like` puts a named
// one in its place first.
ArmPose MotionReader::ReadArm(const JsonView& json, ArmPose arm) const {
  if (json.IsString()) return Find(arms, json);
  json.AllowOnly({"like", "on", "wrist", "elbow", "fingers", "palm", "swing"});
  if (json["like"]) arm = Find(arms, json["like"]);
  Update(arm.on, json["on"]);
  Update(arm.wrist, json["wrist"]);
  Update(arm.elbow, json["elbow"]);
  Update(arm.fingers, json["fingers"]);
  Update(arm.palm, json["palm"]);
  Update(arm.swing, json["swing"]);
  // The cross product vanishes if the two are parallel or one is zero. `Posture::GoalFor` could
  // then not tell which way the hand is rolled.
  if (Normalized(glm::cross(arm.fingers, arm.palm)) == Vec3(0)) {
    json.Fail("the fingers and the palm need different directions");
  }
  return arm;
}

LegPose MotionReader::ReadLeg(const JsonView& json, LegPose leg) const {
  if (json.IsString()) return Find(legs, json);
  json.AllowOnly({"like", "sole", "foot", "knee"});
  if (json["like"]) leg = Find(legs, json["like"]);
  Update(leg.sole, json["sole"]);
  Update(leg.foot, json["foot"]);
  Update(leg.knee, json["knee"]);
  return leg;
}

Gait MotionReader::ReadGait(const JsonView& json) const {
  if (json.IsString()) return Find(gaits, json);
  static const std::map<std::string, float Gait::*> kNumbers = {
      {"pace", &Gait::pace},       {"seconds", &Gait::seconds},
      {"contact", &Gait::contact}, {"landing", &Gait::landing},
      {"track", &Gait::track},     {"clearance", &Gait::clearance},
      {"lift", &Gait::lift},       {"toesOut", &Gait::toesOut},
      {"toeOff", &Gait::toeOff},   {"heelStrike", &Gait::heelStrike},
      {"bob", &Gait::bob},         {"sway", &Gait::sway},
      {"twist", &Gait::twist},     {"tilt", &Gait::tilt}};
  // Without `like` the defaults of `Gait` stand in for whatever the JSON leaves out.
  Gait gait = json["like"] ? Find(gaits, json["like"]) : Gait{};
  for (const auto& [key, member] : json.Members()) {
    if (key == "like") continue;
    if (!kNumbers.contains(key)) member.Fail("unknown key");
    gait.*kNumbers.at(key) = member.As<float>();
  }
  // `Gait::Apply` divides by the duty and by 1 minus the duty. A pace of 1 with a contact of 0.6
  // is a duty of 0.6 over 1 second, but 1.2 over half a second, which fails. Written as a
  // negation, the test also turns away NaN.
  if (!(gait.seconds > 0 && gait.Duty() > 0 && gait.Duty() < 1)) {
    json.Fail("the contact must be more than 0 and less than pace times seconds");
  }
  return gait;
}

Pose MotionReader::ReadPose(const JsonView& json, Pose pose) const {
  if (json["like"]) pose = Find(poses, json["like"]);
  Update(pose.turn, json["turn"]);
  Update(pose.shift, json["shift"]);
  Update(pose.pelvis, json["pelvis"]);
  Update(pose.spine, json["spine"]);
  Update(pose.chest, json["chest"]);
  Update(pose.head, json["head"]);
  Update(pose.hair, json["hair"]);
  for (const Side side : kBothSides) {
    // What both arms share comes first, so `armL` or `armR` can refine it for one side. The legs
    // work the same way.
    for (const JsonView& arm : {json["arms"], json[side == kLeftSide ? "armL" : "armR"]}) {
      if (arm) pose.arms[side] = ReadArm(arm, pose.arms[side]);
    }
    for (const JsonView& leg : {json["legs"], json[side == kLeftSide ? "legL" : "legR"]}) {
      if (leg) pose.legs[side] = ReadLeg(leg, pose.legs[side]);
    }
  }
  // Mirroring comes last and so covers inherited parts too: a key with just a time and `mirror` is
  // the key before it with its sides exchanged.
  return json["mirror"].Or(false) ? Mirrored(pose) : pose;
}

Motion MotionReader::ReadMotion(const JsonView& json) const {
  if (const JsonView original = json["mirrorOf"]) {
    json.AllowOnly({"mirrorOf"});
    Motion motion = Find(motions, original);
    for (Motion::Key& key : motion.keys) key.pose = Mirrored(key.pose);
    return motion;
  }

  AllowPoseAnd(json, {"seconds", "loop", "keys", "gait", "events"});
  Motion motion;
  if (json["gait"]) motion.gait = ReadGait(json["gait"]);
  // With a gait, the clip lasts exactly one of its cycles, whatever `seconds` says.
  motion.seconds = motion.gait ? motion.gait->seconds : json["seconds"].Or(kBreathSeconds);
  if (motion.seconds <= 0) json["seconds"].Fail("must be more than 0");
  Update(motion.loop, json["loop"]);

  // The motion's own members form the key at time 0.
  motion.keys.push_back({0, ReadPose(json, {})});
  for (const JsonView& key : json["keys"].Elements()) {
    AllowPoseAnd(key, {"time"});
    const float time = key["time"].As<float>();
    // A loop of 2 seconds can't have a key at 2, because its first key returns at that time and
    // `Stretch` would divide by a stretch of no length. A motion that doesn't loop may end on such
    // a key.
    const bool fits = motion.loop ? time < motion.seconds : time <= motion.seconds;
    if (time <= motion.keys.back().time || !fits) {
      key["time"].Fail("the times must rise from 0 and stay within the motion's seconds");
    }
    // A key states just what changes since the key before it.
    motion.keys.push_back({time, ReadPose(key, motion.keys.back().pose)});
  }
  for (const JsonView& event : json["events"].Elements()) {
    event.AllowOnly({"time", "call"});
    motion.events.push_back({event["time"].As<float>(), event["call"].As<std::string>()});
  }
  return motion;
}

}  // namespace modara::bake
