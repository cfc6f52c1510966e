/*
 * Synthesises single notes from a JSON recipe. FromJson reads the recipe over the struct's
 * defaults; Play then sums decaying sine partials, adds filtered noise, and shapes the whole with
 * one attack and release.
 */
#include "bake/sounds/instrument.h"

#include <cmath>

#include "engine/base/random.h"

namespace modara::bake {
namespace {

constexpr float kVibratoHz = 5.5f;
// 14400 Hz, a little below half the sample rate. Partials above that half would fold back as false
// tones, and the tangent that tunes the noise filter would run off to infinity.
constexpr float kHighestHz = kSampleRate * 0.45f;

float SecondsAt(size_t sample) { return static_cast<float>(sample) / kSampleRate; }

/// Adds white noise through a state-variable band-pass filter.
void AddNoise(const Instrument::Noise& noise, std::vector<float>& samples) {
  RandomStream random;
  const float tuning = std::tan(kPi * std::min(noise.centerHz, kHighestHz) / kSampleRate);
  float bandState = 0, lowState = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    // `band` is solved from the two states of the previous sample, which are then advanced. The
    // filter's gain at its centre is 1 / width, so multiplying by the width below keeps the level
    // even.
    const float band = (tuning * (random.Range(-1.f, 1.f) - lowState) + bandState) /
                       (1 + tuning * (tuning + noise.width));
    bandState = 2 * band - bandState;
    lowState += 2 * tuning * band;
    samples[i] += band * noise.width * noise.gain * std::exp(-SecondsAt(i) / noise.decay);
  }
}

}  // namespace

Instrument Instrument::FromJson(const JsonView& recipe) {
  recipe.AllowOnly({"partials", "noise", "attack", "release", "bend", "bendSeconds", "vibrato"});
  Instrument instrument;
  for (const JsonView& partial : recipe["partials"].Elements()) {
    // Written by position as ratio, gain, decay; the noise below is gain, decay, centre and width.
    const auto values = partial.As<Vec3>();
    instrument.partials.push_back({values.x, values.y, values.z});
  }
  if (const JsonView noise = recipe["noise"]) {
    const auto values = noise.As<Vec4>();
    instrument.noise = {values.x, values.y, values.z, values.w};
  }
  instrument.attack = recipe["attack"].Or(instrument.attack);
  instrument.release = recipe["release"].Or(instrument.release);
  instrument.bend = recipe["bend"].Or(instrument.bend);
  instrument.bendSeconds = recipe["bendSeconds"].Or(instrument.bendSeconds);
  instrument.vibrato = recipe["vibrato"].Or(instrument.vibrato);
  return instrument;
}

std::vector<float> Instrument::Play(float hertz, float seconds) const {
  std::vector<float> samples(static_cast<size_t>((seconds + release) * kSampleRate));
  double phase = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    const float time = SecondsAt(i);
    // The bend shrinks to about 37% in each `bendSeconds`. Vibrato fades in between 0.1 and 0.3
    // seconds, so very short notes have none.
    const float semitones =
        bend * std::exp(-time / bendSeconds) +
        vibrato * SmoothStep(0.1f, 0.3f, time) * std::sin(2 * kPi * kVibratoHz * time);
    // The phase is summed because the pitch changes; hertz times time would make it jump. It isn't
    // wrapped, since that would click in partials with fractional ratios.
    phase += 2 * kPi * hertz * std::exp2(semitones / 12) / kSampleRate;
    for (const auto& [ratio, gain, decay] : partials) {
      if (hertz * ratio > kHighestHz) continue;
      samples[i] += gain * std::exp(-time / decay) * static_cast<float>(std::sin(phase * ratio));
    }
  }
  if (noise.gain > 0) AddNoise(noise, samples);

  for (size_t i = 0; i < samples.size(); ++i) {
    const float time = SecondsAt(i);
    // Falls from 1 at the end of the hold to 0 at the end of the release. Squared, it is down to a
    // quarter halfway through.
    const float left = InverseLerp(seconds + release, seconds, time);
    samples[i] *= SmoothStep(0, attack, time) * left * left;
  }
  return samples;
}

}  // namespace modara::bake
