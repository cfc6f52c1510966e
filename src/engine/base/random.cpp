/*
 * Scrambles a counter into 64-bit draws and derives floats and integers from them. Branches are
 * seeded from a second stream, so making one leaves the game's sequence where it was.
 */
#include "engine/base/random.h"

namespace modara {
namespace {

RandomStream gameStream;
RandomStream branchSeeds;

}  // namespace

// A counter, scrambled by the SplitMix64 finaliser.
uint64_t RandomStream::Bits() {
  state += 0x9e3779b97f4a7c15;
  uint64_t bits = state;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  return bits ^ (bits >> 31);
}

float RandomStream::Value() {
  constexpr int kFloatBits = 24;
  // A float holds 24 bits exactly, so the greatest result, (2^24 - 1) / 2^24, stays below 1.
  return static_cast<float>(Bits() >> (64 - kFloatBits)) / (1 << kFloatBits);
}

int RandomStream::Range(int min, int max) {
  // An empty range uses up no draw.
  if (max <= min) return min;
  // Widened first, because the span between two ints can overflow an int.
  const auto count = static_cast<uint64_t>(int64_t{max} - min);
  return static_cast<int>(min + static_cast<int64_t>(Bits() % count));
}

float RandomStream::Range(float min, float max) { return min + (max - min) * Value(); }

void Random::Seed(uint64_t seed) {
  gameStream = RandomStream(seed);
  branchSeeds = RandomStream(~seed);
}

RandomStream Random::Branch() { return RandomStream(branchSeeds.Bits()); }

RandomStream& Random::Stream() { return gameStream; }

}  // namespace modara
