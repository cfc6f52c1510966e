/*
 * Follows the screens between a won level and the success dialog: the map, the photos with their
 * likes and comments, and the turn into the leaderboard or a story. Some cases win the level by
 * playing it, while others store a reward and open the form themselves. Each then reads the drawn
 * texts or the recorded events to see that the right reward arrives and that the way on is taken
 * once. The fan counts are also checked directly, as ranges, because they are drawn at random.
 */
#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "flow/level_manager.h"
#include "foundation/data/localization/localization_extension.h"
#include "foundation/data/proxies/user_proxy.h"
#include "foundation/data/rows/photo_rows.h"
#include "foundation/data/tables/tables.h"
#include "foundation/ui/payloads/success_data.h"
#include "foundation/ui/ui_extension.h"
#include "foundation/ui/ui_form_type.h"
#include "game/screens/results_test.h"
#include "playtest/sight.h"
#include "screens/photo/photo_ui.h"

namespace modara {
namespace {

using playtest::IsOpen;
using testing::Contains;
using testing::Not;

constexpr int kMap = UIFormType::MapUI;
constexpr int kPhoto = UIFormType::PhotoUI;

TEST_F(ResultsTest, TheMapNumbersTheLevelsAheadAndPaysTheStorysHundredCoins) {
  EnterAt(7);
  LevelManager::Instance().CurrentSuccessData = SuccessData::Create(85);
  // The payload decides the reward: with true the dialog pays 100 although 85 is stored above, and
  // without it the next test gets the 85.
  Open(kMap, true);
  const std::vector<std::string> texts = Texts(kMap);
  // It shows the level to play: the passed ones below it are ticked, the next ones numbered
  // unless a special scene gives them a picture.
  EXPECT_THAT(texts, testing::IsSupersetOf({"7", "9"}));
  for (const char* passed : {"5", "6"}) EXPECT_THAT(texts, Not(Contains(passed)));
  EXPECT_THAT(TakeCalls().events, Contains("path_pnl_show level=7"));
  Do("wait 0.5");
  Tap(kMap, "OnClickClose");
  Do("until open 10006 3");
  EXPECT_THAT(Texts(UIFormType::SuccessDialog), Contains("+100"));
  EXPECT_THAT(TakeCalls().events, Contains("path_continue_btn_click level=7"));
}

TEST_F(ResultsTest, WithoutTheStoryTheMapPassesOnTheLevelsReward) {
  EnterAt(7);
  LevelManager::Instance().CurrentSuccessData = SuccessData::Create(85);
  Open(kMap);
  Do("wait 1");
  Tap(kMap, "OnClickClose");
  Do("until open 10006 3");
  EXPECT_THAT(Texts(UIFormType::SuccessDialog), Contains("+85"));
}

TEST_F(ResultsTest, ThePhotosCountLikesForTheGirlsAtTheFinishAndLeadOnOnce) {
  EnterAt(3);
  WinTheLevel();
  Do("wait 2.5");
  // Four girls reach the finish, so each of the three photos brings 300 to 499 likes.
  const std::vector<std::string> texts = Texts(kPhoto);
  // The likes are the text right after this heading, and the retweets follow them.
  const auto likes = std::ranges::find(texts, "You're trending!") + 1;
  ASSERT_LT(likes + 1, texts.end());
  EXPECT_GE(std::stoi(*likes), 900);
  EXPECT_LT(std::stoi(*likes), 1500);
  // Three photos of 70 to 89 retweets each add up to 210 to 267.
  EXPECT_GE(std::stoi(likes[1]), 210);
  EXPECT_LT(std::stoi(likes[1]), 270);

  const auto next = playtest::FindTouchable(kPhoto, "OnClickNext");
  ASSERT_TRUE(next);
  // Empties the journal, so the counts below cover only what the two taps set off.
  TakeCalls();
  Player().Tap(next->area.Center());
  Player().Tap(next->area.Center());
  Do("until open 10006 3\n wait 2");
  const Calls calls = TakeCalls();
  EXPECT_EQ(std::ranges::count(calls.events, "photo_next_btn_click level=3"), 1);
  EXPECT_EQ(std::ranges::count(calls.events, "success_pnl_show level=3"), 1);
  EXPECT_LE(calls.Count("showMaterialByPopup"), 1);
}

TEST_F(ResultsTest, TheCommentsSpeakThePlayersLanguage) {
  options.game.host.language = "German";
  EnterAt(3);
  WinTheLevel();
  Do("wait 2.5");
  std::set<std::string> comments;
  for (const DRComment* row : TableOf<DRComment>().All()) comments.insert(UiText(row->Content));
  // Shows that the collected texts really are German; without it, a table and a screen that both
  // stayed in another language would still match.
  EXPECT_THAT(comments, Contains("Einfach nur Goals"));
  const std::vector<std::string> texts = Texts(kPhoto);
  // The test does not fix which comments are drawn, so one match from the table is enough.
  EXPECT_TRUE(std::ranges::any_of(texts, [&](const std::string& text) {
    return comments.contains(text);
  })) << testing::PrintToString(texts);
}

TEST_F(ResultsTest, OnALevelWithoutAStoryTheLeaderboardLeadsToTheSuccessDialog) {
  EnterAt(3);
  WinTheLevel();
  // Read before moving on, so that the dialog's text and the stored total are both held against
  // the same number.
  const float reward = LevelManager::Instance().CurrentSuccessData->CurrencyCount;
  Do("wait 2.5");
  Tap(kPhoto, "OnClickLeaderBoard");
  // The 5 s wait takes the press past the first 2 s, during which the board's close button does
  // not answer.
  Do("until open 10017 2\n wait 5\n down 270 1120\n up\n until open 10006 3");
  EXPECT_THAT(Texts(UIFormType::SuccessDialog), Contains(fmt::format("+{}", reward)));
  EXPECT_EQ(ProxyManager::UserProxy()->Rank().totalScore, static_cast<int>(reward));
}

TEST_F(ResultsTest, OnALevelWithAStoryTheNextButtonAloneLeadsOnIntoIt) {
  // The seventh entry plays a level whose dialogue follows its photos.
  EnterAt(7);
  WinTheLevel();
  Do("wait 2.5");
  // On a level with a story the photos offer no way to the leaderboard, which would lead to the
  // success dialog instead.
  EXPECT_FALSE(playtest::FindTouchable(kPhoto, "OnClickLeaderBoard"));
  Tap(kPhoto, "OnClickNext");
  Do("until open 10020 15");
  EXPECT_FALSE(IsOpen(UIFormType::SuccessDialog));
}

TEST_F(ResultsTest, TheFansGrowWithTheGirlsAtTheFinish) {
  struct Case {
    int goodCount;
    std::pair<int, int> likes;
    std::pair<int, int> retweets;
  };
  // Upper bounds are exclusive, so {300, 500} allows 300 to 499. Four and three girls share one
  // range, as do one and none.
  for (const auto& [goodCount, likes, retweets] :
       {Case{4, {300, 500}, {70, 90}}, Case{3, {300, 500}, {70, 90}}, Case{2, {100, 200}, {50, 69}},
        Case{1, {50, 99}, {30, 49}}, Case{0, {50, 99}, {30, 49}}}) {
    // One draw could fall within the range by chance, so each case is repeated 50 times.
    for (int draw = 0; draw < 50; ++draw) {
      const auto [love, retweet] = PhotoUI::CalculateFansCount(goodCount);
      EXPECT_GE(love, likes.first);
      EXPECT_LT(love, likes.second) << goodCount;
      EXPECT_GE(retweet, retweets.first);
      EXPECT_LT(retweet, retweets.second) << goodCount;
    }
  }
}

TEST_F(ResultsTest, WithoutItsPhotosThePhotoScreenClosesAgain) {
  EnterAt(3);
  // Opened without a payload and without Open, whose wait for the form to show might fail here.
  UIExtension::OpenUIForm(kPhoto);
  Do("wait 0.5");
  EXPECT_FALSE(IsOpen(kPhoto));
}

}  // namespace
}  // namespace modara
