#pragma once

#include <cstdint>

namespace modara {

/// A repeatable stream of random numbers, the same on every platform.
class RandomStream {
 public:
  explicit RandomStream(uint64_t seed = 0) : state(seed) {}

  uint64_t Bits();
  /// From 0 (included) to 1 (excluded).
  float Value();
  /// From `min` (included) to `max` (excluded); `min` when the range is empty.
  int Range(int min, int max);
  float Range(float min, float max);

 private:
  uint64_t state;
};

/// The game's one source of chance, seeded by the engine. Main loop only.
class Random {
 public:
  static void Seed(uint64_t seed);

  static float Value() { return Stream().Value(); }
  static int Range(int min, int max) { return Stream().Range(min, max); }
  static float Range(float min, float max) { return Stream().Range(min, max); }

  /// A stream of its own, from the same seed, for what must not disturb the game's draws:
  /// particles, or another thread.
  static RandomStream Branch();

 private:
  static RandomStream& Stream();
};

}  // namespace modara
