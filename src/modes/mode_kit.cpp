/*
 * Picks random feedback sounds and random orientations for the mini-games.
 */
#include "modes/mode_kit.h"

#include <cmath>
#include <numbers>

#include "engine/base/random.h"
#include "foundation/resources/sound_extension.h"

namespace modara {
namespace {

// Both ends belong to the range. The callers add 1 to the last id because the upper bound of Range
// is left out.
constexpr int kFirstRightSound = 2010, kLastRightSound = 2014;
constexpr int kFirstWrongSound = 2030, kLastWrongSound = 2033;

}  // namespace

void ModeKit::PlayRight() {
  SoundExtension::PlaySound(Random::Range(kFirstRightSound, kLastRightSound + 1));
}

void ModeKit::PlayWrong() {
  SoundExtension::PlaySound(Random::Range(kFirstWrongSound, kLastWrongSound + 1));
}

Quat ModeKit::RandomRotation() {
  // Three uniform numbers give a uniform unit quaternion.
  const float u = Random::Value(), v = Random::Value(), w = Random::Value();
  // The squares of a and b add up to 1, so the quaternion has unit length already and normalize
  // only removes rounding error.
  const float a = std::sqrt(1 - u), b = std::sqrt(u), turn = 2 * std::numbers::pi_v<float>;
  return glm::normalize(Quat(b * std::cos(turn * w), a * std::sin(turn * v), a * std::cos(turn * v),
                             b * std::sin(turn * w)));
}

}  // namespace modara
