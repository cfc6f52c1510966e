/*
 * Covers the analytics events and the record of daily play time. The first test checks how values
 * turn into event texts. The others move a simulated clock, pause and resume GameRootTime, and
 * compare the play time events and the stored PlatformPrefs record. A span runs from the start or
 * a resume to the next pause, so a test must resume before it can measure another one.
 */
#include "bridge/services/game_root_time.h"
#include "bridge/services/platform_prefs.h"
#include "bridge/services/tlog.h"
#include "bridge/support/bridge_test.h"
#include "engine/storage/prefs.h"

namespace modara {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

using TLogTest = BridgeTest;

TEST_F(TLogTest, ValuesBecomeTextsAndOptionalKeysAreLeftOut) {
  // The "event" key does not appear in the result, so it cannot replace the name given as the
  // first argument. The float 0.1f is written as 0.1, without the digits that widening it to
  // double would add.
  TLog::Add("mixed",
            {{"event", "other"}, {"flag", true}, {"seconds", 0.1f}, {"big", int64_t{1} << 40}});
  TLog::rate_show(3, std::nullopt, "4");
  TLog::bonus_level_entrance(1, 2, "show");
  // The arguments and the text differ in order: 1 is the result and 2 is the step.
  TLog::game_dialogue(7, 1, 2);
  EXPECT_THAT(TakeEvents(), ElementsAre("mixed flag=True seconds=0.1 big=1099511627776",
                                        "rate_show record=3 star=4",
                                        "bonus_level_entrance bonus_level=1 level=2 action=show",
                                        "game_dialogue level=7 step=2 result=1"));
}

/// The clock starts at noon on the first of January.
class PlayTimeTest : public BridgeTest {
 protected:
  static constexpr int kHour = 3600;

  void Start(std::string stored = "") {
    // The stored text must be in place before Init reads it.
    Prefs().SetString(PlatformPrefs::PrefKey, std::move(stored));
    time.Init();
    record.Init();
  }

  void Skip(int seconds) {
    engine->SetPaused(true);
    // Lets the whole time pass in a single long frame while the engine is paused.
    engine->RunFrame(seconds);
    engine->SetPaused(false);
  }

  Lines PauseAfter(int seconds) {
    Skip(seconds);
    time.OnAppPause(true);
    return TakeEvents();
  }

  GameRootTime time;
  PlatformPrefs record;
};

TEST_F(PlayTimeTest, EachSpanIsAddedToTheDayOnce) {
  Start(R"({"OnlineDate":1704100000,"OnlineTime":20})");
  // The stored 20 s and the new 100 s make 120.
  EXPECT_THAT(PauseAfter(100),
              ElementsAre("play_game_time time=120 date=20240101 time_mode=1 now=1704110500"));
  // A quit that follows the pause, and then a span of no length.
  EXPECT_THAT(PauseAfter(50), IsEmpty());
  time.OnAppPause(false);
  EXPECT_THAT(PauseAfter(0), IsEmpty());
  record.Save();
  EXPECT_EQ(Prefs().GetString("PlatformPrefs"), R"({"OnlineDate":1704100000,"OnlineTime":120})");
}

TEST_F(PlayTimeTest, ASpanIsSplitAtMidnightAndALaterDayStartsAfresh) {
  // From noon this leads to 23:50, so the span of 1300 s has 600 s before midnight and 700 s after
  // it.
  Skip(12 * kHour - 600);
  Start();
  EXPECT_THAT(PauseAfter(1300),
              ElementsAre(StartsWith("play_game_time time=600 date=20240101 time_mode=3"),
                          StartsWith("play_game_time time=700 date=20240102 time_mode=4")));
  // This day passes while the app is paused and counts for nothing. The next event starts from
  // zero on the third of January with 5 s, not 705.
  Skip(24 * kHour);
  time.OnAppPause(false);
  EXPECT_THAT(PauseAfter(5),
              ElementsAre(StartsWith("play_game_time time=5 date=20240103 time_mode=2")));
}

TEST_F(PlayTimeTest, MoreThanADayIsAnErrorThatResetsTheRecord) {
  // One second more makes 86400, exactly a full day, which is still accepted. The second after
  // that gives 86401, which is sent as an error and sets the total back to 0.
  Start(R"({"OnlineTime":86399})");
  EXPECT_THAT(PauseAfter(1), ElementsAre(StartsWith("play_game_time time=86400")));
  time.OnAppPause(false);
  EXPECT_THAT(PauseAfter(1),
              ElementsAre("play_game_time_error info=time: 86401, date: 20240101, time_mode: 1, "
                          "now: 1704110402, game_resume_time: 1704110401"));
  EXPECT_EQ(record.OnlineTime(), 0);
}

TEST_F(PlayTimeTest, ADamagedRecordStartsEmpty) {
  const std::string nested(1'000'000, '[');
  // The texts are cut short, of the wrong shape, of the wrong type, too large for 32 bits and
  // nested a million levels deep. A readable date beside a bad time is not kept either: the date
  // falls back to the start time in each case.
  for (const std::string& stored : std::vector<std::string>{
           R"({"OnlineDate":17)", "[1]", R"({"OnlineDate":5,"OnlineTime":"x"})",
           R"({"OnlineDate":5,"OnlineTime":9000000000})",
           R"({"OnlineDate":)" + nested + std::string(nested.size(), ']') +
               R"(,"OnlineTime":3})"}) {
    Start(stored);
    // Only the first 40 characters are printed, since the nested record is two million long.
    EXPECT_EQ(record.OnlineDate(), kStartTime) << stored.substr(0, 40);
    EXPECT_EQ(record.OnlineTime(), 0) << stored.substr(0, 40);
  }
}

}  // namespace
}  // namespace modara
