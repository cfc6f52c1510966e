#pragma once

#include <span>

#include "engine/animation/clip_blender.h"

namespace modara {

/// One run of what a state plays: a clip, or gaits. Of gaits it mixes the two that suit the speed
/// of travel, in step with each other and at the rate at which their feet don't slide.
class Performance {
 public:
  /// Starts `rounds` into the clips, and reaches full weight after `fadeSeconds`.
  Performance(std::span<const Clip* const> clips, double rounds, float fadeSeconds);

  void Advance(float seconds, float travelSpeed);
  void AddTo(ClipBlender& blender, float weight) const;

  bool Plays(std::span<const Clip* const> others) const { return clips.data() == others.data(); }
  /// The clip with the most weight.
  const Clip& Lead() const { return *clips[fasterShare > 0.5f ? slower + 1 : slower]; }
  double Rounds() const { return rounds; }
  /// How far it has faded in, from 0 to 1.
  float Strength() const;

 private:
  float RoundsPerSecond(float travelSpeed);

  std::span<const Clip* const> clips;
  double rounds;
  float fadeSeconds;
  float age = 0;
  size_t slower = 0;
  float fasterShare = 0;
};

}  // namespace modara
