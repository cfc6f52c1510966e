/*
 * Checks when the rating form is offered and what its stars and buttons lead to. A remote switch
 * text and the stored history of earlier answers decide whether it opens; a caller's close action
 * runs either at once, when it is not offered, or when it closes. Tests therefore start the game
 * first, then set the switch and the history, and only then ask. The events, settings and drawn
 * texts afterwards show which path was taken.
 */
#include "screens/settings/score_guide_ui.h"

#include "bridge/services/remote_config_manager.h"
#include "foundation/game_entry.h"
#include "foundation/util/time_util.h"
#include "framework/settings/setting_service.h"
#include "game/screens/screens_test.h"

namespace modara {
namespace {

using playtest::FindTouchable;
using playtest::IsOpen;
using testing::Contains;
using testing::ElementsAre;

constexpr int kRateUs = UIFormType::ScoreGuideUI;
constexpr char kShown[] = R"({"android": {"version": 0, "should_show": true}})";

class ScoreGuideTest : public ScreensTest {
 protected:
  /// Asks for the form, and tells whether it came; the close action's runs are counted.
  bool Ask() {
    // The action is counted in the fixture, so the count runs on across several calls within one
    // test.
    ScoreGuideUI::Show([this] { ++closeActions; });
    Do("wait 0.5");
    return IsOpen(kRateUs);
  }

  // Writes the history of a postponed form by hand: how often it was put off, and when the last
  // time was, as seconds in text form.
  void StoreLaterSecondsAgo(int64_t seconds, int laters = 1) {
    GameEntry::Setting->SetInt(ScoreGuideUI::kLaterCount, laters);
    GameEntry::Setting->SetString(ScoreGuideUI::kTimestamp,
                                  std::to_string(TimeUtils::NowTimeStamp() - seconds));
  }

  int closeActions = 0;
};

// No switch text is set here, so the built-in one applies.
TEST_F(ScoreGuideTest, TheBuiltInSwitchNeverOffersTheFormAndGoesStraightOn) {
  Start();
  EXPECT_FALSE(Ask());
  EXPECT_EQ(closeActions, 1);
}

// One switch text and one stored history, with whether the form opens for them.
struct RuleCase {
  const char* config;
  int submits;
  int laters;
  int64_t secondsSinceLater;
  bool opens;
};

class ScoreGuideRuleTest : public ScoreGuideTest, public testing::WithParamInterface<RuleCase> {};

// A form put off once stays away at 86399 s and returns at 86400 s, a full day; put off twice, or
// already rated, it stays away even after 1 << 30 s. A version of 101, above the build's 100,
// opens it although should_show is false, while 100 does not. Text that is empty, is not JSON or
// lacks the android entry keeps it closed.
TEST_P(ScoreGuideRuleTest, TheFormOpensOnlyWhenEveryRuleHolds) {
  const RuleCase& rule = GetParam();
  Start();
  // Set after the start, because the holder writes its built-in text as it starts and would
  // replace this one.
  RemoteConfigManager::Instance().evaluationShouldShow = rule.config;
  GameEntry::Setting->SetInt(ScoreGuideUI::kSubmitCount, rule.submits);
  StoreLaterSecondsAgo(rule.secondsSinceLater, rule.laters);
  EXPECT_EQ(Ask(), rule.opens);
  // Either the form is open and the action still waits, or there is no form and the action has
  // already run.
  EXPECT_EQ(closeActions, rule.opens ? 0 : 1);
}

// The build's version is 1.0.0, which reads as 100.
INSTANTIATE_TEST_SUITE_P(
    Rules, ScoreGuideRuleTest,
    testing::Values(
        RuleCase{kShown, 0, 0, 1 << 30, true}, RuleCase{kShown, 0, 1, 86399, false},
        RuleCase{kShown, 0, 1, 86400, true}, RuleCase{kShown, 0, 2, 1 << 30, false},
        RuleCase{kShown, 1, 0, 1 << 30, false},
        RuleCase{R"({"android": {"version": 101, "should_show": false}})", 0, 0, 1 << 30, true},
        RuleCase{R"({"android": {"version": 100, "should_show": false}})", 0, 0, 1 << 30, false},
        RuleCase{R"({"ios": {"version": 0, "should_show": true}})", 0, 0, 1 << 30, false},
        RuleCase{"not json", 0, 0, 1 << 30, false}, RuleCase{"", 0, 0, 1 << 30, false}),
    [](const auto& info) { return std::to_string(info.index); });

TEST_F(ScoreGuideTest, ALaterShowingThanksForThreeStarsAndClosesAfterTwoSeconds) {
  Start();
  RemoteConfigManager::Instance().evaluationShouldShow = kShown;
  // One stored postponement of exactly a day lets the form open and makes this showing record=2;
  // with none stored it is record=1.
  StoreLaterSecondsAgo(86400);
  TakeEvents();
  ASSERT_TRUE(Ask());
  EXPECT_THAT(Texts(kRateUs), Contains("Enjoy playing Modara!"));
  EXPECT_THAT(Texts(kRateUs), testing::Not(Contains("Enjoying Modara?")));
  EXPECT_THAT(TakeEvents(), ElementsAre("rate_show record=2"));

  EXPECT_FALSE(FindTouchable(kRateUs, "OnSubmitButton")) << "no star, no rating";

  Tap(kRateUs, "star3");
  Tap(kRateUs, "OnSubmitButton");
  Do("wait 0.2");
  EXPECT_THAT(TakeEvents(), ElementsAre("rate_show record=2 action=submit star=3"));
  EXPECT_THAT(Texts(kRateUs), Contains("Thank you!"));
  // With the 0.2 s above this makes 1.7 s, still short of the two seconds; the next wait reaches
  // 2.1 s.
  Do("wait 1.5");
  EXPECT_TRUE(IsOpen(kRateUs));
  Do("wait 0.4");
  EXPECT_FALSE(IsOpen(kRateUs));
  EXPECT_EQ(closeActions, 1);
  EXPECT_EQ(GameEntry::Setting->GetInt(ScoreGuideUI::kSubmitCount), 1);
  // The stored submit blocks the form from here on, whatever the switch says.
  EXPECT_FALSE(Ask()) << "a rating is asked for once";
}

TEST_F(ScoreGuideTest, TheTipsSpeakThePlayersLanguage) {
  options.game.host.language = "German";
  Start();
  RemoteConfigManager::Instance().evaluationShouldShow = kShown;
  ASSERT_TRUE(Ask());
  EXPECT_THAT(Texts(kRateUs), Contains("Sag es uns mit 5 Sternen!"));
  Tap(kRateUs, "OnLaterButton");
  Until([] { return !IsOpen(kRateUs); }, 2, "the form to close");
  // The holder put its built-in text in place as it started, a frame after it was first asked.
  RemoteConfigManager::Instance().evaluationShouldShow = kShown;
  // The tap on later would keep the form away for a day, so its time is moved back by one. The
  // count of 1 brings up the wording of a repeated showing.
  StoreLaterSecondsAgo(86400);
  ASSERT_TRUE(Ask());
  EXPECT_THAT(Texts(kRateUs), Contains("Viel Spaß mit Modara!"));
}

TEST_F(ScoreGuideTest, FiveStarsCloseAtOnceAndAskForTheStorePage) {
  Start();
  RemoteConfigManager::Instance().evaluationShouldShow = kShown;
  TakeEvents();
  ASSERT_TRUE(Ask());
  EXPECT_THAT(Texts(kRateUs), Contains("Let us know by leaving 5 stars!"));
  EXPECT_THAT(TakeEvents(), ElementsAre("rate_show record=1"));
  // Drops earlier calls, so the request for the store page must come from the taps below.
  Player().GetHost().TakeJournal();
  Tap(kRateUs, "star5");
  Tap(kRateUs, "OnSubmitButton");
  Do("wait 0.1");
  EXPECT_FALSE(IsOpen(kRateUs));
  bool asked = false;
  for (const JournalEntry& call : Player().GetHost().TakeJournal()) {
    // The request counts only if it was made on the host's "ui" thread.
    asked |= call.method == "JumpToGPStore" && call.thread == "ui";
  }
  EXPECT_TRUE(asked);
}

TEST_F(ScoreGuideTest, LaterIsStoredAndKeepsTheFormAwayForADay) {
  Start();
  RemoteConfigManager::Instance().evaluationShouldShow = kShown;
  ASSERT_TRUE(Ask());
  TakeEvents();
  Tap(kRateUs, "star2");
  Tap(kRateUs, "OnLaterButton");
  Do("wait 0.1");
  EXPECT_FALSE(IsOpen(kRateUs));
  EXPECT_THAT(TakeEvents(), ElementsAre("rate_show record=1 action=later star=2"));
  EXPECT_EQ(GameEntry::Setting->GetInt(ScoreGuideUI::kLaterCount), 1);
  EXPECT_EQ(GameEntry::Setting->GetString(ScoreGuideUI::kTimestamp),
            std::to_string(TimeUtils::NowTimeStamp()));
  EXPECT_EQ(closeActions, 1);
  // The switch still allows the form, so it is the fresh postponement, 0 days old, that holds it
  // back.
  EXPECT_FALSE(Ask());
}

}  // namespace
}  // namespace modara
