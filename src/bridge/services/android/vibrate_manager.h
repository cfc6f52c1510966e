#pragma once

#include <cstdint>

#include "foundation/util/mono_singleton.h"

namespace modara {

/// Turns vibration requests into pulses. Each operation is also a handler that controls can bind.
/// The setting "Setting.VibrationMuted" silences the single taps, but not a pattern.
class VibrateManager : public MonoSingleton<VibrateManager> {
 public:
  /// Scaled seconds from one pulse of a pattern to the next.
  static constexpr float VibrateOnceTime = 0.52f;

  void Describe(Fields& fields) override;

  void ViberateStronglyOnce();
  /// Pulses at most once in 300 ms.
  void ViberateWeaklyOnce();

  // Starting a pattern replaces the one that is running.
  void PlayOnce();
  void PlayOnceIfNotPlaying();
  void PlayVibrate(float duration);
  void PlayVibrateLoop();
  void StopVibrate();

 protected:
  void OnFrame() override;

 private:
  void StartPattern(float seconds);

  bool isPlaying = false;
  /// Until the pattern's next step.
  float timer = 0;
  /// What is left of the pattern.
  float totalTime = 0;
  /// When the last light tap pulsed, in Unix milliseconds.
  int64_t lastTryVibrateTimeStamp = 0;
};

}  // namespace modara
