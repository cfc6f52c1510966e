/*
 * Plays real sounds by id and measures the mixed output, so that muting, fading, looping and
 * stopping are judged by what can be heard. A peak has to lie above kAudible or below kSilent; the
 * gap between them satisfies neither check.
 */
#include "foundation/resources/sound_extension.h"

#include "engine/audio/mixer.h"
#include "foundation/support/foundation_test.h"
#include "framework/settings/setting_service.h"

namespace modara {
namespace {

constexpr int kTune = 1001;
constexpr int kChime = 2010;
constexpr float kAudible = 0.02f;
/// The mixer dithers, so silence is not quite 0.
constexpr float kSilent = 0.001f;

class SoundTest : public FoundationTest {
 protected:
  /// The loudest sample of the mix over the next seconds.
  float Listen(double seconds) {
    // Taking the peak also resets it, so this first call discards what was heard before.
    Systems::Get<Mixer>().TakePeak();
    RunSeconds(seconds);
    return Systems::Get<Mixer>().TakePeak();
  }
};

TEST_F(SoundTest, AnEffectIsHeardToItsEndUnlessItsGroupIsMuted) {
  EXPECT_TRUE(SoundExtension::PlaySound(kChime));
  EXPECT_GT(Listen(2), kAudible);
  EXPECT_LT(Listen(0.5), kSilent);

  SoundExtension::MuteWithoutSave(SoundExtension::kSound, true);
  SoundExtension::PlaySound(kChime);
  EXPECT_LT(Listen(2), kSilent);
  // MuteWithoutSave silences the group but writes no setting; Mute does write it.
  EXPECT_FALSE(GameEntry::Setting->Has("Setting.SoundMuted"));
  SoundExtension::Mute(SoundExtension::kSound, true);
  EXPECT_TRUE(GameEntry::Setting->GetBool("Setting.SoundMuted"));

  EXPECT_FALSE(SoundExtension::PlaySound(4242));
  EXPECT_TRUE(SoundExtension::IsMuted(""));
  EXPECT_EQ(SoundExtension::GetVolume("Choir"), 0);
}

TEST_F(SoundTest, MusicFadesInLoopsAndIsForgottenWhenStopped) {
  SoundExtension::PlayMusic(kTune);
  const float fadingIn = Listen(0.3);
  EXPECT_GT(Listen(40), 2 * fadingIn);
  EXPECT_GT(Listen(1), kAudible);

  // The unknown id ends the tune, which is still heard within the next 1.2 seconds. EnsureMusic
  // then does not bring it back.
  EXPECT_FALSE(SoundExtension::PlayMusic(4242));
  EXPECT_GT(Listen(1.2), kAudible);
  SoundExtension::EnsureMusic();
  EXPECT_LT(Listen(1), kSilent);
}

}  // namespace
}  // namespace modara
