#pragma once

#include <vector>

#include "engine/base/json.h"

namespace modara::bake {

inline constexpr int kSampleRate = 32000;

/// A recipe for one note: sine partials and a band of noise, each dying away at its own pace.
struct Instrument {
  struct Partial {
    /// Its frequency as a multiple of the note's.
    float ratio = 1;
    float gain = 1;
    /// Seconds in which it falls to a third.
    float decay = 1;
  };

  struct Noise {
    float gain = 0;
    float decay = 1;
    float centerHz = 1000;
    /// From near 0, a whistle, to 2, a hiss.
    float width = 1;
  };

  static Instrument FromJson(const JsonView& recipe);

  /// The samples of a note that is held for `seconds`, with its release. They begin and end at 0.
  std::vector<float> Play(float hertz, float seconds) const;

  std::vector<Partial> partials;
  Noise noise;
  float attack = 0.003f;
  float release = 0.08f;
  /// The note begins this many semitones off, and glides home in about `bendSeconds`.
  float bend = 0;
  float bendSeconds = 0.05f;
  /// In semitones.
  float vibrato = 0;
};

}  // namespace modara::bake
