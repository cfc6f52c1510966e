#pragma once

#include <string>

#include "engine/core/assets.h"

namespace modara {

/// A WAV file of 16-bit samples, mono or stereo.
class SoundClip {
 public:
  static constexpr const char* kExtension = ".wav";

  static Asset<SoundClip> Load(const std::string& path);

  SoundClip(std::string pcm, int channelCount, int samplesPerSecond);
  ~SoundClip();
  SoundClip(const SoundClip&) = delete;
  SoundClip& operator=(const SoundClip&) = delete;

  float Seconds() const { return seconds; }

 private:
  friend class Voice;

  /// The mixer's copy of the samples, made on first use.
  unsigned Buffer() const;

  mutable std::string samples;
  mutable unsigned buffer = 0;
  int channels;
  int rate;
  float seconds;
};

}  // namespace modara
