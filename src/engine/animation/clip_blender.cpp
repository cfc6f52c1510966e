/*
 * Mixes clips into one weighted sum per animated target and writes the result to the channels.
 * Bind maps a clip's tracks to shared mixes and must come before Add, which looks that mapping up.
 * Show fills up with rest values, writes, and clears the sums.
 */
#include "engine/animation/clip_blender.h"

#include <algorithm>
#include <utility>

namespace modara {

void ClipBlender::Mix::Add(Vec4 value, float share) {
  const bool isRotation = channel.Target().property == TrackTarget::Property::Rotation;
  // A quaternion and its negative are the same rotation, but opposite signs would cancel out in
  // the sum.
  sum += value * (isRotation && glm::dot(sum, value) < 0 ? -share : share);
  weight += share;
}

void ClipBlender::Bind(SceneObject& root, const Clip& clip) {
  if (bindings.contains(&clip)) return;
  std::vector<size_t> indices;
  for (const Track& track : clip.tracks) {
    // A shared mix also keeps the first rest value; a new channel would read one that a clip has
    // already changed.
    const auto known = std::ranges::find_if(
        mixes, [&](const Mix& mix) { return mix.channel.Target() == track.target; });
    indices.push_back(known - mixes.begin());
    if (known == mixes.end()) mixes.push_back({Channel(root, track.target)});
  }
  bindings[&clip] = std::move(indices);
}

void ClipBlender::Add(const Clip& clip, float time, float weight) {
  if (weight <= 0) return;
  const std::vector<size_t>& indices = bindings.at(&clip);
  for (size_t i = 0; i < indices.size(); ++i)
    mixes[indices[i]].Add(clip.tracks[i].At(time), weight);
}

void ClipBlender::Show() {
  // By index, since switching an object on runs hooks, and those may bind further clips.
  for (size_t i = 0; i < mixes.size(); ++i) {
    Mix& mix = mixes[i];
    const bool wasShown = std::exchange(mix.shown, mix.weight > 0);
    if (!mix.shown && !wasShown) continue;
    // At a total weight of 0.25 the rest value gets 0.75; at 0 it returns in full.
    mix.Add(mix.channel.Rest(), 1 - mix.weight);
    mix.weight = 0;
    // The mix is cleared before the write, whose hooks may bind clips and so move the vector.
    mix.channel.Write(std::exchange(mix.sum, Vec4(0)));
  }
}

}  // namespace modara
