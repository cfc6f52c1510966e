/*
 * Owns the OpenAL device and context, and keeps sound running with or without a sound card. Under
 * virtual time, or when no card opens, a loopback device takes over, which renders only when
 * asked. Run tops up the streams once a frame and then, on loopback, mixes as many samples as the
 * frame lasted and records their peak.
 */
#include "engine/audio/mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include <algorithm>
#include <array>
#include <utility>

#include "engine/audio/sound_stream.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/time.h"

namespace modara {
namespace {

constexpr int kLoopbackRate = 22050;

/// Otherwise each of the hundreds of voices has room for sends to effects, which the game never
/// uses.
constexpr std::array<ALCint, 3> kNoSends{ALC_MAX_AUXILIARY_SENDS, 0, 0};

}  // namespace

struct Mixer::Output {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
};

Mixer::Mixer() : output(std::make_unique<Output>()) {
  if (Time::IsVirtual() || !OpenSoundCard()) OpenLoopback();
  // The listener calls below act on the current context.
  alcMakeContextCurrent(output->context);
}

Mixer::~Mixer() {
  // The order matters: a context should not be current when it is destroyed, and a device can't be
  // closed while it still has one.
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(output->context);
  alcCloseDevice(output->device);
}

bool Mixer::OpenSoundCard() {
  output->device = alcOpenDevice(nullptr);
  output->context = output->device ? alcCreateContext(output->device, kNoSends.data()) : nullptr;
  if (output->context) return true;
  // OpenLoopback will overwrite the pointer, so the device is closed here.
  if (output->device) alcCloseDevice(output->device);
  Log::Alert(LogType::Warning, "No sound card could be opened; the game goes on in silence.");
  return false;
}

void Mixer::OpenLoopback() {
  // Pairs of attribute and value, ended by a 0. With the limiter off, loud mixes aren't turned
  // down before their peak is measured.
  constexpr std::array<ALCint, 11> kFormat{ALC_FORMAT_CHANNELS_SOFT,
                                           ALC_MONO_SOFT,
                                           ALC_FORMAT_TYPE_SOFT,
                                           ALC_SHORT_SOFT,
                                           ALC_FREQUENCY,
                                           kLoopbackRate,
                                           ALC_OUTPUT_LIMITER_SOFT,
                                           ALC_FALSE,
                                           ALC_MAX_AUXILIARY_SENDS,
                                           0,
                                           0};
  loopback = true;
  output->device = alcLoopbackOpenDeviceSOFT(nullptr);
  output->context = output->device ? alcCreateContext(output->device, kFormat.data()) : nullptr;
  if (!output->context) throw Error("OpenAL's loopback device could not be opened.");
}

void Mixer::SetListener(Vec3 position, const Quat& rotation) {
  const Vec3 place = ToMixerSpace(position);
  const std::array<Vec3, 2> facing{ToMixerSpace(rotation * kForward), ToMixerSpace(rotation * kUp)};
  alListenerfv(AL_POSITION, &place.x);
  // OpenAL reads six floats from here, forward and then up, so the two vectors must lie next to
  // each other.
  alListenerfv(AL_ORIENTATION, &facing[0].x);
}

void Mixer::ResetOutput() {
  // A loopback device has no output to reopen.
  if (!loopback) alcResetDeviceSOFT(output->device, nullptr);
}

// The highest level since the last call, which starts the measuring afresh.
float Mixer::TakePeak() { return std::exchange(peak, 0.f); }

void Mixer::Run(Phase phase) {
  if (phase != Phase::Layout) return;
  // Before the mix, so that it finds the streams filled.
  SoundStream::TopUpAll();
  if (loopback) MixFrame();
}

void Mixer::MixFrame() {
  unmixedSamples += double{Time::UnscaledDelta()} * kLoopbackRate;
  mixed.resize(static_cast<size_t>(unmixedSamples));
  // The fraction is carried over: at 60 frames a second each is worth 367.5 samples, so frames of
  // 367 and 368 take turns.
  unmixedSamples -= static_cast<double>(mixed.size());
  // A very short frame may yield no sample, and minmax needs at least one.
  if (mixed.empty()) return;
  alcRenderSamplesSOFT(output->device, mixed.data(), static_cast<ALCsizei>(mixed.size()));
  const auto [low, high] = std::ranges::minmax(mixed);
  // The signs widen the samples to int, so that -32768 can be negated; it gives a peak of 1.
  peak = std::max(peak, static_cast<float>(std::max(-low, +high)) / 32768);
}

void Mixer::OnAppPause(bool paused) {
  // Loopback needs no pause, as it mixes only in MixFrame.
  if (!loopback) paused ? alcDevicePauseSOFT(output->device) : alcDeviceResumeSOFT(output->device);
}

}  // namespace modara
