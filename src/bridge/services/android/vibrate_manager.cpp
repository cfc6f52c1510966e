/*
 * Sends single taps straight to the phone and plays patterns frame by frame. Starting a pattern
 * only sets how much time is left and makes a step due. `OnFrame` then spends that time in steps
 * of `VibrateOnceTime` and pulses for each step that still fits.
 */
#include "bridge/services/android/vibrate_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "bridge/services/android/native_sample.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/scene/fields.h"
#include "foundation/constant.h"
#include "foundation/game_entry.h"
#include "foundation/util/time_util.h"
#include "framework/settings/setting_service.h"

namespace modara {
namespace {

constexpr int kTapMilliseconds = 100;
constexpr int kPatternPulseMilliseconds = 500;
constexpr int kLightTapGapMilliseconds = 300;
constexpr int kStrong = 50;
constexpr int kWeak = 10;
// The first step leaves 0.01 s and pulses; the second would leave less than zero, which ends the
// pattern.
constexpr float kOnePulseSeconds = 0.53f;
/// A pattern that would end less than this after a pulse is shortened by as much.
constexpr float kShortTailSeconds = 0.25f;

bool IsMuted() { return GameEntry::Setting->GetBool(Constant::Setting::VibrationMuted, false); }

}  // namespace

void VibrateManager::Describe(Fields& fields) {
  fields.Handler("ViberateStronglyOnce", &VibrateManager::ViberateStronglyOnce);
  fields.Handler("ViberateWeaklyOnce", &VibrateManager::ViberateWeaklyOnce);
  fields.Handler("PlayOnce", &VibrateManager::PlayOnce);
  fields.Handler("PlayOnceIfNotPlaying", &VibrateManager::PlayOnceIfNotPlaying);
  fields.Handler("PlayVibrate", &VibrateManager::PlayVibrate);
  fields.Handler("PlayVibrateLoop", &VibrateManager::PlayVibrateLoop);
  fields.Handler("StopVibrate", &VibrateManager::StopVibrate);
}

void VibrateManager::ViberateStronglyOnce() {
  if (!IsMuted()) NativeSample::Vibrate(kTapMilliseconds, kStrong);
}

void VibrateManager::ViberateWeaklyOnce() {
  if (IsMuted()) return;
  const int64_t now = TimeUtils::GetTimeStamp(false);
  // Only a tap that pulses moves the time stamp: of taps at 0, 200 and 400 ms after a long rest,
  // the first and third pulse.
  if (now - lastTryVibrateTimeStamp < kLightTapGapMilliseconds) return;
  lastTryVibrateTimeStamp = now;
  Log::Info("弱震");
  NativeSample::Vibrate(kTapMilliseconds, kWeak);
}

void VibrateManager::PlayOnce() { StartPattern(kOnePulseSeconds); }

void VibrateManager::PlayOnceIfNotPlaying() {
  if (!isPlaying) PlayOnce();
}

void VibrateManager::PlayVibrate(float duration) {
  // With 1.1 s the remainder is 0.06, so 0.85 is played: one pulse instead of two. The clamp then
  // lifts short durations to one full step, which still gives a pulse.
  if (std::fmod(duration, VibrateOnceTime) < kShortTailSeconds) duration -= kShortTailSeconds;
  StartPattern(std::clamp(duration, VibrateOnceTime, std::numeric_limits<float>::max()));
}

// Taking a step off the largest float rounds back to the same value, so only a stop or another
// pattern ends it.
void VibrateManager::PlayVibrateLoop() { StartPattern(std::numeric_limits<float>::max()); }

void VibrateManager::StopVibrate() {
  isPlaying = false;
  timer = 0;
  totalTime = 0;
}

void VibrateManager::OnFrame() {
  if (!isPlaying) return;
  if (timer > 0) {
    timer -= Time::Delta();
    return;
  }
  timer = VibrateOnceTime;
  totalTime -= VibrateOnceTime;
  isPlaying = totalTime >= 0;
  if (isPlaying) NativeSample::Vibrate(kPatternPulseMilliseconds, kWeak);
}

void VibrateManager::StartPattern(float seconds) {
  isPlaying = true;
  totalTime = seconds;
  timer = 0;
}

}  // namespace modara
