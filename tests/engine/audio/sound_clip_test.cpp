/*
 * Builds WAV files in memory, byte by byte, and checks by the mixer's peak that their samples, and
 * nothing else, are heard. LittleEndian, Chunk and Wav put a file together from the inside out, so
 * a test can choose its channels, bits, rate and any chunks ahead of the samples. The mixer keeps
 * its peak until it is taken, so a test takes it once before a stretch of time to clear it and
 * again afterwards to read it.
 */
#include "engine/audio/sound_clip.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/audio/mixer.h"
#include "engine/audio/voice.h"
#include "support/engine_test.h"
#include "support/matchers.h"

namespace modara {
namespace {

using testing::HasSubstr;

std::string LittleEndian(uint32_t value, int width) {
  // Low byte first: 8000 is 0x1F40 and becomes 40 1F 00 00 at width 4. Bytes beyond the width are
  // dropped.
  std::string bytes;
  for (int i = 0; i < width; ++i) bytes += static_cast<char>(value >> (8 * i) & 0xFF);
  return bytes;
}

std::string Chunk(std::string_view name, std::string_view body) {
  std::string chunk = std::string(name) + LittleEndian(static_cast<uint32_t>(body.size()), 4);
  chunk += body;
  // A chunk is padded to an even length, but its size field does not count the pad: 7 bytes of
  // body are stored as 8 and declared as 7.
  if (body.size() % 2 == 1) chunk += '\0';
  return chunk;
}

/// A WAV file of `frames` samples a channel, each at `level`; `before` comes ahead of the samples.
std::string Wav(int channels, int bits, int frames, int16_t level, std::string_view before = "",
                int rate = 8000) {
  const int frameBytes = channels * bits / 8;
  const std::string format = LittleEndian(1, 2) + LittleEndian(channels, 2) +
                             LittleEndian(rate, 4) + LittleEndian(rate * frameBytes, 4) +
                             LittleEndian(frameBytes, 2) + LittleEndian(bits, 2);
  std::string samples;
  for (int i = 0; i < frames * channels; ++i) {
    // Samples of 8 bits ignore the level and have one fixed value, just above the 0x80 that is
    // silence at that width.
    samples += bits == 16 ? LittleEndian(static_cast<uint16_t>(level), 2) : std::string(1, '\x90');
  }
  const std::string body =
      "WAVE" + Chunk("fmt ", format) + std::string(before) + Chunk("data", samples);
  return "RIFF" + LittleEndian(static_cast<uint32_t>(body.size()), 4) + body;
}

class SoundClipTest : public EngineTest {
 protected:
  /// The loudest sample of the clip's mix, from 0 to 1.
  float Loudest(const std::string& path) {
    Systems::Get<Mixer>().TakePeak();
    // Needs a name: a temporary would be gone before the half second is run.
    const Voice voice(SoundClip::Load(path), {});
    RunSeconds(0.5);
    return Systems::Get<Mixer>().TakePeak();
  }
};

TEST_F(SoundClipTest, OnlyTheSamplesAreHeardWhateverChunksComeBeforeThem) {
  // Read as samples, a header or a loud chunk would peak near full scale.
  const std::string loud(8, '\x7F');
  // The second chunk has 7 bytes, so a reader that forgets the pad byte looks for the next chunk
  // one byte too early.
  WriteAsset("Sounds/mono.wav",
             Wav(1, 16, 4000, 3000, Chunk("junk", loud) + Chunk("LIST", loud.substr(1))));
  WriteAsset("Sounds/stereo.wav", Wav(2, 16, 2000, 3000));
  EXPECT_FLOAT_EQ(SoundClip::Load("Sounds/mono")->Seconds(), 0.5f);
  EXPECT_FLOAT_EQ(SoundClip::Load("Sounds/stereo")->Seconds(), 0.25f);
  // A level of 3000 out of 32768 is about 0.09, well inside these bounds, while the loud chunk's
  // 0x7F7F would be close to 1.
  const float peak = Loudest("Sounds/mono");
  EXPECT_GT(peak, 0.05f);
  EXPECT_LT(peak, 0.2f);

  WriteAsset("Sounds/bytes.wav", Wav(1, 8, 100, 0));
  EXPECT_THAT(ErrorOf([] { SoundClip::Load("Sounds/bytes"); }),
              HasSubstr("expected 16-bit mono or stereo samples"));
}

TEST_F(SoundClipTest, ALongClipPlaysFromItsFileToItsEndOrRoundAndRound) {
  // Six seconds of stereo at 48 kHz, some megabytes.
  WriteAsset("Sounds/music.wav", Wav(2, 16, 6 * 48000, 3000, "", 48000));
  const Asset<SoundClip> music = SoundClip::Load("Sounds/music");
  ASSERT_TRUE(music->IsStreamed());
  EXPECT_FLOAT_EQ(music->Seconds(), 6);
  Mixer& mixer = Systems::Get<Mixer>();

  // An offset of 4.5 leaves 1.5 of the six seconds. The 60 for the loop merely lies beyond the 12
  // seconds that are run, which cover two full rounds.
  const struct {
    VoiceOptions options;
    float playingUntil;
  } cases[] = {{{}, 6}, {{.offset = 4.5f}, 1.5f}, {{.loop = true}, 60}};
  for (const auto& [options, playingUntil] : cases) {
    const Voice voice(music, options);
    // Runs up to three seconds past the end. With 1.5 left, second 0 must be heard, seconds 1 and
    // 2 are not judged, and seconds 3 and 4 must be silent.
    for (float second = 0; second < std::min(playingUntil + 3, 12.f); ++second) {
      mixer.TakePeak();
      RunSeconds(1);
      const float peak = mixer.TakePeak();
      // Each second that the clip covers is heard all through; after the one in which it ends,
      // nothing is.
      if (second + 1 <= playingUntil) {
        EXPECT_GT(peak, 0.05f) << options.offset << " " << second;
        EXPECT_TRUE(voice.IsPlaying()) << options.offset << " " << second;
      } else if (second >= playingUntil + 1) {
        EXPECT_LT(peak, 0.001f) << options.offset << " " << second;
        EXPECT_FALSE(voice.IsPlaying()) << options.offset << " " << second;
      }
    }
  }
}

}  // namespace
}  // namespace modara
