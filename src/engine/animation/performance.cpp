/*
 * Runs a clip or a set of gaits and adds it to a blender. Advance picks the two gaits around the
 * travel speed, sets their shares and moves a common count of rounds on, from which AddTo derives
 * each clip's time.
 */
#include "engine/animation/performance.h"

#include <algorithm>
#include <cmath>

namespace modara {
namespace {

/// A gait takes over completely at this share of its pace, so that the ripple in a measured speed
/// changes only the rate, which nobody sees.
constexpr float kFullShare = 0.8f;
constexpr float kSlowestRate = 0.5f;
constexpr float kFastestRate = 1.5f;

}  // namespace

Performance::Performance(std::span<const Clip* const> clips, double rounds, float fadeSeconds)
    : clips(clips), rounds(rounds), fadeSeconds(fadeSeconds) {}

void Performance::Advance(float seconds, float travelSpeed) {
  age += seconds;
  rounds += seconds * RoundsPerSecond(travelSpeed);
}

float Performance::RoundsPerSecond(float travelSpeed) {
  if (clips.size() == 1) return 1 / clips[0]->seconds;
  // Expects gaits in rising order of pace. With paces 0, 2 and 5, a speed of 3 picks the last two.
  slower = 0;
  while (slower + 2 < clips.size() && travelSpeed > clips[slower + 1]->pace) ++slower;
  const Clip& slow = *clips[slower];
  const Clip& fast = *clips[slower + 1];
  // With paces 1 and 4, the faster gait has full weight at 3.4 and half at 2.2.
  fasterShare = InverseLerp(slow.pace, Lerp(slow.pace, fast.pace, kFullShare), travelSpeed);

  const float natural = 1 / Lerp(slow.seconds, fast.seconds, fasterShare);
  const float stride = Lerp(slow.pace * slow.seconds, fast.pace * fast.seconds, fasterShare);
  if (stride <= 0) return natural;
  // A stride of 3 at speed 4 asks for 1.33 rounds a second; if 0.67 is natural, the cap is 1.
  return std::clamp(travelSpeed / stride, natural * kSlowestRate, natural * kFastestRate);
}

void Performance::AddTo(ClipBlender& blender, float weight) const {
  const auto add = [&](const Clip& clip, float share) {
    const double part = clip.loop ? std::fmod(rounds, 1) : rounds;
    blender.Add(clip, static_cast<float>(part) * clip.seconds, weight * share);
  };
  add(*clips[slower], 1 - fasterShare);
  // Also keeps a single clip from reading past the span.
  if (fasterShare > 0) add(*clips[slower + 1], fasterShare);
}

float Performance::Strength() const {
  // Tested first, so a fade of 0 seconds is complete at once.
  return age >= fadeSeconds ? 1 : SmoothStep(0, fadeSeconds, age);
}

}  // namespace modara
