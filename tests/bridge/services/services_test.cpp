/*
 * Checks small services by what they ask of the phone, which the host's journal records, and by
 * what they leave in the settings or on the disk. A test sets a host value or sends a message,
 * lets frames run where the service needs time, then takes the journal. Taking it also empties it,
 * so each check sees just the calls since the one before. The log test needs no host and reads the
 * files themselves.
 */
#include "bridge/services/ab_test_manager.h"
#include "bridge/services/android/vibrate_manager.h"
#include "bridge/services/bridge_helper.h"
#include "bridge/services/file_log_helper.h"
#include "bridge/support/bridge_test.h"
#include "engine/base/files.h"
#include "foundation/game_entry.h"
#include "framework/settings/setting_service.h"

namespace modara {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using ServicesTest = BridgeTest;

TEST_F(ServicesTest, ATestIsDivertedOnceAndItsGroupReadAnewEachTime) {
  ABTestManager::InitAB();
  // Only a whole number that fits counts as a group: "1.0" and 99999999999, which is beyond 32
  // bits, both give 0. The value changes after InitAB, so a group cached there would fail from the
  // second round on.
  for (const auto& [value, group] :
       {std::pair("1", 1), {"2", 2}, {"one", 0}, {"1.0", 0}, {"", 0}, {"99999999999", 0}}) {
    SetHost("params", fmt::format(R"({{"BIDDING_IF": "{}"}})", value));
    EXPECT_EQ(ABTestManager::GetValue("DIV_BIDDING"), group) << value;
  }
  EXPECT_EQ(ABTestManager::GetValue("DIV_UNKNOWN"), 0);
  // Six reads of DIV_BIDDING lead to one diversion, and the unknown test leads to none.
  EXPECT_THAT(TakeCalls({"triggerDiversion"}), ElementsAre(R"(triggerDiversion["DIV_BIDDING"])"));
}

TEST_F(ServicesTest, AStoredOverrideWinsWithoutAskingThePhone) {
  // Has to be stored before InitAB; the key is the test's name after TEST_.
  GameEntry::Setting->SetInt("TEST_DIV_BIDDING", 1);
  ABTestManager::InitAB();
  EXPECT_TRUE(ABTestManager::NeedBidding());
  EXPECT_THAT(TakeCalls({"triggerDiversion", "getParamStringValue"}), IsEmpty());
  ABTestManager::SetDebugABTEST("DIV_BIDDING", -1);
  EXPECT_FALSE(ABTestManager::NeedBidding());
  EXPECT_EQ(GameEntry::Setting->GetInt("TEST_DIV_BIDDING", 0), -1);
}

TEST_F(ServicesTest, ThePhonesCampaignMessagesAreKeptAndRecorded) {
  SceneObject::Create("BridgeHelper").Add<BridgeHelper>();
  host->Send("BridgeHelper", "showRedeemEntrance");
  host->Send("BridgeHelper", "RecordMediaSource", "poster");
  RunFrames(1);
  EXPECT_TRUE(BridgeHelper::isNonOrganic());
  EXPECT_THAT(TakeCalls({"record"}),
              ElementsAre(R"(record["track_source",{"media_source":"poster"}])"));
}

TEST_F(ServicesTest, APatternPulsesForItsLength) {
  VibrateManager& vibrator = VibrateManager::Instance();
  const auto pulses = [this] {
    RunSeconds(3);
    return TakeCalls({"Vibrate"});
  };
  vibrator.PlayOnce();
  EXPECT_THAT(pulses(), ElementsAre("Vibrate[500,10]"));
  for (const auto& [seconds, count] : {std::pair(1.3f, 2), {1.0f, 1}, {0.3f, 1}, {1.1f, 1}}) {
    vibrator.PlayVibrate(seconds);
    EXPECT_EQ(pulses().size(), count) << seconds;
  }
  // Six pulses in the three seconds that the helper runs, so a loop pulses twice a second.
  vibrator.PlayVibrateLoop();
  EXPECT_EQ(pulses().size(), 6);
  vibrator.StopVibrate();
  EXPECT_THAT(pulses(), IsEmpty());
}

TEST_F(ServicesTest, LightTapsAreRateLimitedAndMutingStopsAllTaps) {
  VibrateManager& vibrator = VibrateManager::Instance();
  // Weak taps fall at 0, 0.1 and 0.32 seconds. The one after 0.1 is dropped, which leaves two. The
  // last wait is long enough that the weak tap after muting cannot be missing because of the rate
  // limit.
  for (const double wait : {0.1, 0.22, 1.0}) {
    vibrator.ViberateWeaklyOnce();
    RunSeconds(wait);
  }
  vibrator.ViberateStronglyOnce();
  GameEntry::Setting->SetBool("Setting.VibrationMuted", true);
  vibrator.ViberateStronglyOnce();
  vibrator.ViberateWeaklyOnce();
  RunFrames(1);
  EXPECT_THAT(TakeCalls({"Vibrate"}),
              ElementsAre("Vibrate[100,10]", "Vibrate[100,10]", "Vibrate[100,50]"));
}

using FileLogTest = EngineTest;

TEST_F(FileLogTest, TheLastTwoRunsAreKept) {
  for (const char* run : {"first", "second", "third"}) {
    SceneObject& logger = SceneObject::Create("logger");
    logger.Add<FileLogHelper>();
    Log::Warning("{}", run);
    logger.Destroy();
    // Moves the clock on by a quarter of a second, so the stamps tell the runs apart: the second
    // logs at .250 and the third at .500.
    engine->RunFrame(0.25);
  }
  EXPECT_EQ(ReadFile(scratch / "data/previous.log"),
            "[2024-01-01 12:00:00.250][Warning] second\n\n");
  EXPECT_EQ(ReadFile(scratch / "data/current.log"), "[2024-01-01 12:00:00.500][Warning] third\n\n");
}

}  // namespace
}  // namespace modara
