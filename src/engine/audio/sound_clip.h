#pragma once

#include <optional>
#include <string>

#include "engine/audio/sound_stream.h"
#include "engine/core/assets.h"

namespace modara {

/// A WAV file of 16-bit samples, mono or stereo. A long one, such as a piece of music, stays in its
/// file and is played from there.
class SoundClip {
 public:
  static constexpr const char* kExtension = ".wav";

  static Asset<SoundClip> Load(const std::string& path);

  SoundClip(std::string pcm, int channelCount, int samplesPerSecond);
  explicit SoundClip(StreamedSamples streamed);
  ~SoundClip();
  SoundClip(const SoundClip&) = delete;
  SoundClip& operator=(const SoundClip&) = delete;

  float Seconds() const { return seconds; }
  /// Whether its samples are read from the file as it plays.
  bool IsStreamed() const { return streamed.has_value(); }

 private:
  friend class Voice;

  /// The mixer's copy of the samples, made on first use.
  unsigned Buffer() const;

  mutable std::string samples;
  std::optional<StreamedSamples> streamed;
  mutable unsigned buffer = 0;
  int channels;
  int rate;
  float seconds;
};

}  // namespace modara
