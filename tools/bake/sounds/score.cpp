/*
 * Renders a score to stereo samples and packs them as a WAV. PlayTrack adds each track to one
 * shared Mix, and AddRoom then adds echoes for all of them at once. Perform folds a loop's tail
 * back before it sets the peak, because the overlap can change which sample is loudest.
 */
#include "bake/sounds/score.h"

#include <array>
#include <cmath>
#include <map>

#include "bake/sounds/instrument.h"
#include "bake/sounds/notation.h"
#include "engine/base/error.h"

namespace modara::bake {
namespace {

constexpr float kLongestTail = 4;
// Relative to the peak: a thousandth of it, or 60 dB down.
constexpr float kInaudible = 1e-3f;

size_t SamplesIn(float seconds) { return static_cast<size_t>(std::lround(seconds * kSampleRate)); }
// Key 69 is 440 Hz and 12 keys double it, so key 60 is about 261.6 Hz.
float HertzOf(int key) { return 440 * std::exp2(static_cast<float>(key - 69) / 12); }

/// The sound as it is played, and the share of it that the room answers.
struct Mix {
  Recording dry;
  // One channel, kept as long as `dry` so that one index serves both.
  std::vector<float> toRoom;
};

void PlayTrack(const JsonView& track, const JsonView& instruments, float beatSeconds,
               float loopBeats, Mix& mix) {
  track.AllowOnly({"instrument", "notes", "step", "volume", "pan", "room", "transpose", "legato"});
  const JsonView recipe = instruments[track["instrument"].As<std::string>()];
  if (!recipe) track["instrument"].Fail("there is no such instrument");
  const Instrument instrument = Instrument::FromJson(recipe);
  const Phrase phrase = ReadPhrase(track["notes"]);

  const float stepBeats = track["step"].Or(0.5f);
  // In a loop of 16 beats, 8 steps of half a beat last 4 beats and play 4 times. A phrase of 3
  // beats would need 5.33 and fails. Without a loop the phrase plays once.
  const float repeats =
      loopBeats > 0 ? loopBeats / (static_cast<float>(phrase.steps) * stepBeats) : 1;
  if (repeats != std::round(repeats))
    track["notes"].Fail("they don't fill the loop a whole number of times");

  const float stepSeconds = stepBeats * beatSeconds;
  // Pan runs from -1 to 1 and maps to a quarter circle, so the power stays even: -1 is the left
  // side alone, and 0 gives each side about 0.71.
  const float angle = (track["pan"].Or(0.f) + 1) * kPi / 4;
  const Vec2 speakers(std::cos(angle), std::sin(angle));
  const float volume = track["volume"].Or(1.f), room = track["room"].Or(0.2f);

  // Each pair of key and length is synthesised once per track. Strength is left out of the pair
  // because it is applied during mixing.
  std::map<std::pair<int, int>, std::vector<float>> played;
  for (int repeat = 0; repeat < static_cast<int>(repeats); ++repeat) {
    for (const Note& note : phrase.notes) {
      std::vector<float>& samples = played[{note.key, note.length}];
      if (samples.empty()) {
        samples = instrument.Play(
            HertzOf(note.key + track["transpose"].Or(0)),
            static_cast<float>(note.length) * stepSeconds * track["legato"].Or(0.9f));
      }
      // Counted from the start of the track and not from the previous note, so rounding errors
      // don't add up.
      const size_t start =
          SamplesIn(static_cast<float>(repeat * phrase.steps + note.start) * stepSeconds);
      mix.dry.resize(std::max(mix.dry.size(), start + samples.size()));
      mix.toRoom.resize(mix.dry.size());
      for (size_t i = 0; i < samples.size(); ++i) {
        mix.dry[start + i] += speakers * (samples[i] * volume * note.strength);
        mix.toRoom[start + i] += samples[i] * volume * note.strength * room;
      }
    }
  }
}

/// A small bright room: damped echoes of unrelated lengths, different ones on each side.
void AddRoom(Mix& mix) {
  constexpr std::array<size_t, 8> kEchoSamples{947, 1013, 1187, 1259, 1399, 1481, 1613, 1747};
  constexpr float kFeedback = 0.74f, kDamping = 0.35f, kEchoGain = 0.3f;
  // Makes space for the echoes to ring on after the last note.
  mix.dry.resize(mix.dry.size() + SamplesIn(kLongestTail));
  mix.toRoom.resize(mix.dry.size());
  for (size_t echo = 0; echo < kEchoSamples.size(); ++echo) {
    std::vector<float> delayed(kEchoSamples[echo]);
    float damped = 0;
    for (size_t i = 0; i < mix.dry.size(); ++i) {
      // This slot was written one delay length ago, so it must be read before it is overwritten
      // below.
      float& oldest = delayed[i % delayed.size()];
      // Keeps part of the previous output, a low-pass that dulls the echo further on each trip
      // round.
      damped = Lerp(oldest, damped, kDamping);
      mix.dry[i][static_cast<int>(echo % 2)] += damped * kEchoGain;
      oldest = mix.toRoom[i] + damped * kFeedback;
    }
  }
}

float Loudness(Vec2 sample) { return std::max(std::abs(sample.x), std::abs(sample.y)); }

// The argument's type decides how many bytes are written, so the exact integer types in EncodeWav
// matter. Bytes go out in the machine's order, which must be little-endian to match WAV.
template <class Number>
void Append(std::string& bytes, Number number) {
  bytes.append(reinterpret_cast<const char*>(&number), sizeof number);
}

}  // namespace

Recording Perform(const JsonView& score, const JsonView& instruments) {
  score.AllowOnly({"tempo", "loopBeats", "peak", "tracks"});
  const float beatSeconds = 60 / score["tempo"].Or(120.f);
  const float loopBeats = score["loopBeats"].Or(0.f);
  const float peak = score["peak"].Or(0.6f);
  if (peak <= 0 || peak > 1) score["peak"].Fail("expected a number above 0, and at most 1");

  Mix mix;
  for (const JsonView& track : score["tracks"].Elements())
    PlayTrack(track, instruments, beatSeconds, loopBeats, mix);
  AddRoom(mix);

  Recording& recording = mix.dry;
  if (const size_t loop = SamplesIn(loopBeats * beatSeconds); loop > 0) {
    // With a loop of 256000 samples, sample 256100 is added to sample 100. The modulo also covers
    // a tail longer than the loop. The resize then cuts the tail, or pads with silence if the
    // sound ends early.
    for (size_t i = loop; i < recording.size(); ++i) recording[i % loop] += recording[i];
    recording.resize(loop);
  }
  float loudest = 0;
  for (const Vec2& sample : recording) loudest = std::max(loudest, Loudness(sample));
  // Also keeps the scaling below from dividing by zero.
  if (loudest == 0) score.Fail("it is silent");
  // Afterwards only a sound without a loop is trimmed, since a loop must keep its exact length.
  // The trimming stops at the latest at the sample that reaches the peak.
  for (Vec2& sample : recording) sample *= peak / loudest;
  while (loopBeats == 0 && Loudness(recording.back()) < kInaudible * peak) recording.pop_back();
  // `recording` refers into `mix`, so without the move the samples would be copied.
  return std::move(recording);
}

std::string EncodeWav(const Recording& recording) {
  constexpr uint16_t kPcm = 1, kChannels = 2, kBits = 16, kFrameBytes = kChannels * kBits / 8;
  // The size field counts what follows it: 4 bytes of "WAVE", 24 of the format chunk and 8 of the
  // data chunk's header make 36.
  constexpr uint32_t kFormatBytes = 16, kHeaderBytesAfterSize = 36;
  const auto dataBytes = static_cast<uint32_t>(recording.size() * kFrameBytes);

  std::string bytes = "RIFF";
  Append(bytes, kHeaderBytesAfterSize + dataBytes);
  bytes += "WAVEfmt ";
  Append(bytes, kFormatBytes);
  Append(bytes, kPcm);
  Append(bytes, kChannels);
  Append(bytes, uint32_t{kSampleRate});
  Append(bytes, uint32_t{kSampleRate * kFrameBytes});
  Append(bytes, kFrameBytes);
  Append(bytes, kBits);
  bytes += "data";
  Append(bytes, dataBytes);
  for (const Vec2& sample : recording) {
    // Left comes before right in each frame. Scaling by 32767 keeps both 1 and -1 in range.
    for (const float side : {sample.x, sample.y})
      Append(bytes, static_cast<int16_t>(std::lround(side * INT16_MAX)));
  }
  return bytes;
}

}  // namespace modara::bake
