#pragma once

#include <memory>

#include "engine/audio/sound_clip.h"
#include "engine/base/math.h"

namespace modara {

/// How a voice plays its clip.
struct VoiceOptions {
  /// Where in the clip to begin, in seconds.
  float offset = 0;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  /// From -1, left, to 1, right; for a sound that has no position.
  float pan = 0;
  /// At 0 the sound is heard the same everywhere; above, it comes from its position, and at 1 it
  /// fades fully with the distance, up to `maxDistance`.
  float spatialBlend = 0;
  float maxDistance = 100;
  /// How much the motion of a positioned sound bends its pitch, from 0 to 1.
  float doppler = 0;
};

/// One playing of a clip. It begins when made and falls silent when destroyed.
class Voice {
 public:
  Voice(Asset<SoundClip> soundClip, const VoiceOptions& options);
  ~Voice();
  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;

  bool IsPlaying() const;
  void SetVolume(float volume);
  void SetPosition(Vec3 position);

 private:
  Asset<SoundClip> clip;
  unsigned source = 0;
  std::unique_ptr<SoundStream> stream;
  bool positioned;
};

}  // namespace modara
