/*
 * Performs short scores on a plain sine instrument and checks the samples, or the message when a
 * score is wrong. Play supplies the instrument, so a test gives only the score.
 */
#include "bake/sounds/score.h"

#include <gtest/gtest.h>

#include "bake/sounds/instrument.h"
#include "support/matchers.h"

namespace modara::bake {
namespace {

Recording Play(std::string_view score) {
  const auto instruments =
      JsonView::Parse(R"({"sine": {"partials": [[1, 1, 99]], "release": 1}})", "instruments");
  return Perform(JsonView::Parse(score, "Tune.sound.json"), instruments);
}

TEST(Score, ALoopHasItsLengthItsPitchItsPeakAndNoSeam) {
  // At tempo 60 a beat lasts one second, so the loop has two seconds: a rest, then A4.
  const Recording loop = Play(R"({"tempo": 60, "loopBeats": 2, "peak": 0.5,
      "tracks": [{"instrument": "sine", "step": 1, "room": 0, "notes": ". A4"}]})");
  ASSERT_EQ(loop.size(), 2u * kSampleRate);

  float peak = 0;
  int rises = 0;
  // Measures the second beat alone, where the note sounds. Each rise through zero is one period,
  // so A4 gives about 440 in that second.
  for (size_t i = kSampleRate + 1; i < loop.size(); ++i) {
    peak = std::max(peak, std::abs(loop[i].x));
    rises += loop[i - 1].x < 0 && loop[i].x >= 0;
  }
  EXPECT_NEAR(rises, 440, 1);
  EXPECT_NEAR(peak, 0.5f, 1e-3f);
  // The most that a sine of this peak and pitch can change between two samples; a larger step from
  // the end to the start would be a seam.
  const float steepestStep = 0.5f * 2 * kPi * 440 / kSampleRate;
  EXPECT_LE(std::abs(loop.front().x - loop.back().x), steepestStep);
  // The note's release runs over the end and must be carried round into the opening rest. Two
  // samples are added because one alone could lie near a zero crossing.
  EXPECT_GT(std::abs(loop[18].x) + std::abs(loop[36].x), 0.1f)
      << "the release rings on at the start";
}

TEST(Score, MistakesAreNamed) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"tracks": [{"instrument": "tuba", "notes": "C4"}]})", "tracks[0].instrument"},
      {R"({"tracks": [{"instrument": "sine", "notes": "C4 H2"}]})", "'H2' is not a note"},
      {R"({"loopBeats": 4, "tracks": [{"instrument": "sine", "notes": "x x x"}]})",
       "fill the loop"},
  };
  for (const auto& [score, problem] : cases) {
    EXPECT_THAT(ErrorOf([&, score = score] { Play(score); }), testing::HasSubstr(problem));
  }
}

}  // namespace
}  // namespace modara::bake
