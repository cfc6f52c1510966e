/*
 * Bakes a list of motion files and a skeleton into one animated model. `Read` feeds the files to a
 * single `MotionReader`, and `ToModel` adds a node for each joint and samples each motion at equal
 * steps into tracks. Tracks name their joints by index, so the nodes have to be added in the
 * skeleton's order. `RepertoireRule` ties this to the files of the build.
 */
#include "bake/motion/repertoire.h"

#include <algorithm>

#include "bake/motion/motion_reader.h"

namespace modara::bake {
namespace {

constexpr const char* kMotionFolder = "Animations/Motions/";
constexpr const char* kMotionSuffix = ".motions.json";
/// A track that changes by less than this keeps one key.
constexpr float kStill = 1e-4f;

const Skeleton& SkeletonNamed(const JsonView& name) {
  if (name.As<std::string>() == "girl") return GirlSkeleton();
  if (name.As<std::string>() == "man") return ManSkeleton();
  name.Fail("expected girl or man");
}

// A quaternion and its negative are the same rotation, but blending between them would go the long
// way round. After a w of 1, a value with a w of -0.99 is therefore stored negated. Positions have
// no such twin and are kept as they are.
void AddKey(ModelTrack& track, float time, Vec4 value) {
  const bool isRotation = track.property == ModelTrack::Property::Rotation;
  if (isRotation && !track.values.empty() && glm::dot(value, track.values.back()) < 0)
    value = -value;
  track.times.push_back(time);
  track.values.push_back(value);
}

Json Settings(const Motion& motion) {
  Json settings = {{"seconds", motion.seconds}, {"loop", motion.loop}};
  if (motion.gait) settings["pace"] = motion.gait->pace;
  for (const Motion::Event& event : motion.events) {
    settings["events"].push_back({{"time", event.time}, {"call", event.call}});
  }
  return settings;
}

ModelAnimation Sample(const Motion& motion, const Skeleton& skeleton) {
  std::vector<ModelTrack> tracks;
  for (int joint = 0; joint < kJointCount; ++joint) tracks.push_back({.node = joint});
  // This has to stay the last track: the others are found by their joint's index, and this one by
  // `back()`.
  tracks.push_back({.node = Index(Joint::Pelvis), .property = ModelTrack::Property::Position});

  const int steps = motion.StepCount();
  // Both ends are sampled, so 48 steps make 49 keys.
  for (int step = 0; step <= steps; ++step) {
    const float time = motion.seconds * static_cast<float>(step) / static_cast<float>(steps);
    const Posture posture = motion.At(skeleton, time);
    const auto turns = posture.LocalRotations();
    for (int joint = 0; joint < kJointCount; ++joint) {
      AddKey(tracks[joint], time, {turns[joint].x, turns[joint].y, turns[joint].z, turns[joint].w});
    }
    AddKey(tracks.back(), time, Vec4(posture.Position(Joint::Pelvis), 0));
  }

  for (ModelTrack& track : tracks) {
    // Comparing with the first value rather than the previous one keeps a slow drift from passing
    // as stillness.
    const auto isStill = [&](Vec4 value) { return glm::distance(value, track.values[0]) < kStill; };
    if (!std::ranges::all_of(track.values, isStill)) continue;
    track.times.resize(1);
    track.values.resize(1);
  }
  return {motion.name, std::move(tracks), Settings(motion)};
}

}  // namespace

Repertoire Repertoire::Read(const JsonView& json,
                            const std::function<JsonView(const std::string&)>& readSource) {
  json.AllowOnly({"skeleton", "files"});
  MotionReader reader;
  // The order of the list matters, since a file can use what the files before it defined.
  for (const std::string& name : json["files"].As<std::vector<std::string>>()) {
    reader.Read(readSource(kMotionFolder + name + kMotionSuffix));
  }
  return {SkeletonNamed(json["skeleton"]), reader.Motions()};
}

Model Repertoire::ToModel() const {
  Model model;
  for (const JointInfo& joint : skeleton) {
    ModelNode node{.name = std::string(joint.name), .position = joint.position};
    if (joint.parent) {
      node.parent = Index(*joint.parent);
      // Joints are given in the figure's space but nodes relative to their parents: a joint at
      // height 1.2 under one at 0.9 gets 0.3.
      node.position -= skeleton[*node.parent].position;
    }
    model.Add(std::move(node));
  }
  for (const Motion& motion : motions) model.animations.push_back(Sample(motion, skeleton));
  return model;
}

Rule RepertoireRule() {
  return {.name = "repertoires",
          .code = {"tools/bake/motion", "tools/bake/modelling", "tools/bake/figures/skeleton.cpp"},
          .claim = EachFile(".repertoire.json"),
          .bake = [](Job& job) {
            const auto read = [&job](const std::string& path) { return job.ReadJson(path); };
            job.Write(job.Stem() + ".glb",
                      WriteGlb(Repertoire::Read(read(job.Source()), read).ToModel()));
          }};
}

// There is no bake step here, because motion files reach a model through the repertoires that list
// them.
Rule MotionFileRule() { return {.name = "motion files", .claim = EachFile(kMotionSuffix)}; }

}  // namespace modara::bake
