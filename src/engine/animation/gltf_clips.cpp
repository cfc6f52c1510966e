/*
 * Turns the animations of a glTF model into clips. NodePaths first names each node by its path,
 * which becomes the target of a track. ReadTrack then converts the keys of one channel, and
 * ReadClip adds the settings from the animation's extras. Whatever fails on the way leaves as a
 * ContentError with the file's name.
 */
#include <algorithm>

#include "engine/animation/clip_set.h"
#include "engine/base/error.h"
#include "engine/render/model/gltf_file.h"

namespace modara {
namespace {

using Property = TrackTarget::Property;

/// For each node, the names from the top of the model down to it.
std::vector<std::string> NodePaths(const tinygltf::Model& gltf) {
  const size_t count = gltf.nodes.size();
  // The count itself, which is no valid index, stands for having no parent.
  std::vector<size_t> parents(count, count);
  for (size_t node = 0; node < count; ++node) {
    for (const int child : gltf.nodes[node].children) parents.at(child) = node;
  }
  std::vector<std::string> paths;
  for (size_t node = 0; node < count; ++node) {
    std::string& path = paths.emplace_back(gltf.nodes[node].name);
    // Builds the path upwards: "Hand" becomes "Arm/Hand", then "Root/Arm/Hand". In a tree a node
    // has fewer ancestors than there are nodes, so a higher depth means a cycle, which would never
    // end.
    for (size_t above = parents[node], depth = 0; above < count; above = parents[above]) {
      if (++depth > count) throw Error("the nodes form no tree");
      path = gltf.nodes[above].name + "/" + path;
    }
  }
  return paths;
}

Vec4 ValueFromGltf(Vec4 value, Property property) {
  if (property == Property::Position) return {VectorFromGltf(value), 0};
  if (property == Property::Scale) return value;
  const Quat rotation = RotationFromGltf(value);
  return {rotation.x, rotation.y, rotation.z, rotation.w};
}

Track ReadTrack(const tinygltf::Model& gltf, const tinygltf::AnimationSampler& sampler,
                TrackTarget target) {
  Track track{.target = std::move(target)};
  if (sampler.interpolation == "STEP") track.curve = Track::Curve::Step;
  // A spline's keys come between their two tangents, which straight lines do without.
  const size_t stride = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
  const GltfElements times(gltf, sampler.input);
  const GltfElements values(gltf, sampler.output);
  // A track without keys is refused too, since ReadSettings and the sampling read its first or
  // last key.
  if (times.Count() == 0 || values.Count() != times.Count() * stride) {
    throw Error("the keys of {} don't match their times", track.target.path);
  }
  // Clips are kept for the whole run, and grown key by key they would hold up to twice the room.
  track.times.reserve(times.Count());
  track.values.reserve(times.Count());
  for (size_t key = 0; key < times.Count(); ++key) {
    // Key 2 of a spline is element 2 * 3 + 1 = 7, between its tangents at 6 and 8. With a stride
    // of 1 the added half is 0.
    Vec4 value = ValueFromGltf(values.Vector(key * stride + stride / 2), track.target.property);
    // Of the two quaternions of a rotation, the one nearer the last key leads the short way round.
    const bool isRotation = track.target.property == Property::Rotation;
    // The last key may itself have been negated, so the signs agree along the whole track.
    if (isRotation && key > 0 && glm::dot(value, track.values.back()) < 0) value = -value;
    track.times.push_back(static_cast<float>(times.Number(key)));
    track.values.push_back(value);
  }
  // Equal times pass; BetweenKeys never divides by their difference.
  if (!std::ranges::is_sorted(track.times))
    throw Error("the times of {} don't rise", track.target.path);
  return track;
}

Clip ReadClip(const tinygltf::Model& gltf, const tinygltf::Animation& animation,
              const std::vector<std::string>& paths) {
  Clip clip;
  clip.name = animation.name;
  clip.tracks.reserve(animation.channels.size());
  for (const tinygltf::AnimationChannel& channel : animation.channels) {
    // Morph weights have no counterpart among the properties of a TrackTarget.
    if (channel.target_path == "weights") continue;
    const Property property = channel.target_path == "translation" ? Property::Position
                              : channel.target_path == "rotation"  ? Property::Rotation
                                                                   : Property::Scale;
    // The checked lookups throw when a sampler or node index is out of range, a negative one
    // included.
    clip.tracks.push_back(ReadTrack(gltf, animation.samplers.at(channel.sampler),
                                    {paths.at(channel.target_node), property}));
  }
  const std::string& extras = animation.extras_json_string;
  // Comes after the tracks, whose last keys give the default length. Without extras, an empty
  // object leaves the settings at their defaults.
  clip.ReadSettings(JsonView::Parse(extras.empty() ? "{}" : extras, "the clip " + clip.name));
  return clip;
}

}  // namespace

std::vector<Clip> ReadGltfClips(const std::string& bytes, const std::string& file) {
  try {
    const tinygltf::Model gltf = ParseGltf(bytes);
    const std::vector<std::string> paths = NodePaths(gltf);
    std::vector<Clip> clips;
    clips.reserve(gltf.animations.size());
    for (const auto& animation : gltf.animations) clips.push_back(ReadClip(gltf, animation, paths));
    return clips;
  } catch (const std::exception& error) {
    throw ContentError("{}: {}", file, error.what());
  }
}

}  // namespace modara
