#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/system.h"

namespace modara {

/// OpenAL's space is right-handed.
inline Vec3 ToMixerSpace(Vec3 v) { return {v.x, v.y, -v.z}; }

/// The sound output. With no sound card, and always on the virtual clock, it mixes into memory as
/// the frames go by, so sounds still take their time and a test can listen.
class Mixer : public System {
 public:
  Mixer();
  ~Mixer() override;

  /// Where positioned sounds are heard from.
  void SetListener(Vec3 position, const Quat& rotation);

  /// Starts the output afresh, after something else has had the sound hardware.
  void ResetOutput();

  /// The loudest sample, from 0 to 1, mixed into memory since the last call.
  float TakePeak();

  void Run(Phase phase) override;
  void OnAppPause(bool paused) override;

 private:
  struct Output;

  bool OpenSoundCard();
  void OpenLoopback();
  void MixFrame();

  std::unique_ptr<Output> output;
  bool loopback = false;
  double unmixedSamples = 0;
  std::vector<int16_t> mixed;
  float peak = 0;
};

}  // namespace modara
