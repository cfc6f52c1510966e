/*
 * Checks the leaderboard that follows a win: the climb of the player's row, the renaming, the
 * shortened names and the way on to the success dialog. The board gets a payload built from the
 * level's score, timed waits carry its animation along, and the drawn texts are then compared with
 * that payload and with the rank held by the user proxy. The name-shortening case calls its
 * function directly and opens no board.
 */
#include <fmt/format.h>

#include "engine/ui/controls/list_view.h"
#include "engine/ui/ui_rect.h"
#include "flow/level_manager.h"
#include "foundation/data/proxies/user_proxy.h"
#include "foundation/ui/payloads/success_data.h"
#include "foundation/ui/ui_extension.h"
#include "foundation/ui/ui_form_type.h"
#include "game/screens/results_test.h"
#include "playtest/sight.h"
#include "screens/leaderboard/leader_board_ui_data.h"
#include "screens/leaderboard/rank_cell.h"

namespace modara {
namespace {

using playtest::FindTouchable;
using playtest::IsOpen;
using testing::Contains;

constexpr int kBoard = UIFormType::GlobalLeaderBoardUI;
/// Slide-in, score count, lift, climb and drop.
constexpr double kClimbSeconds = 4.8;

class LeaderBoardTest : public ResultsTest {
 protected:
  // Hands back the payload so that a test can compare its ranks and totals with what the board
  // draws.
  LeaderBoardUIData OpenAfterAWin(int score) {
    EnterAt(7);
    const LeaderBoardUIData data = LeaderBoardUIData::Create(0.5f, score);
    Open(kBoard, data);
    return data;
  }

  /// The list's content, which scrolls the rows.
  static UiRect& ListContent() {
    // Looked up anew at each call, so the board must be open whenever this is used.
    return UIExtension::GetUIForm(kBoard)->Object().GetInChildren<ListView>()->Content();
  }

  /// The rank on the row that holds the player's name, or 0.
  static int RankOfTheRowWith(const std::string& name) {
    const std::vector<std::string> texts = Texts(kBoard);
    // The rank is the text just before the name, hence the start at 1. With the texts "3", "Ann",
    // "4", "Me", the name "Me" gives 4.
    for (size_t i = 1; i < texts.size(); ++i) {
      if (texts[i] == name) return std::atoi(texts[i - 1].c_str());
    }
    return 0;
  }
};

TEST_F(LeaderBoardTest, ThePlayersRowClimbsToHerNewRankAndTheScoreAddsUp) {
  const LeaderBoardUIData data = OpenAfterAWin(95);
  const UserRankData& rank = ProxyManager::UserProxy()->Rank();
  EXPECT_EQ(data.curRank, 15000);
  // The proxy already holds the new rank here: a current rank of 14200 would make the climb 800
  // places.
  EXPECT_EQ(data.upRank, 15000 - rank.currentRank);
  EXPECT_GT(data.upRank, 0);
  EXPECT_EQ(data.curTotalScore, data.lastTotalScore + 95);

  // The list is placed at the player's old rank once the panel is in, and climbs from there.
  const float top = ListContent().AnchoredPosition().y;
  // Any change of y counts as the placing, so the starting value has to be read before this wait.
  Until([&] { return ListContent().AnchoredPosition().y != top; }, 1, "the list placed");
  EXPECT_FLOAT_EQ(ListContent().AnchoredPosition().x, 4);
  Do(fmt::format("wait {}", kClimbSeconds));
  EXPECT_FLOAT_EQ(ListContent().AnchoredPosition().x, 4);
  EXPECT_EQ(RankOfTheRowWith("Me"), rank.currentRank);
  EXPECT_THAT(Texts(kBoard), Contains(std::to_string(data.curTotalScore)));
}

TEST_F(LeaderBoardTest, SheRenamesHerselfOnlyOnceTheClimbIsOverAndNeverToNothing) {
  OpenAfterAWin(95);
  // This falls well within the climb of 4.8 s.
  Do("wait 0.8");
  Tap(kBoard, "OnClickEdit");
  EXPECT_FALSE(FindTouchable(kBoard, "OnClickDone")) << "renaming before the climb does nothing";

  Do(fmt::format("wait {}", kClimbSeconds));
  Tap(kBoard, "OnClickEdit");
  Tap(kBoard, "field");
  // The command carries no text, which leaves the field empty.
  Do("type \n wait 0.2");
  EXPECT_FALSE(FindTouchable(kBoard, "OnClickDone")) << "an empty name cannot be confirmed";
  Tap(kBoard, "field");
  Do("type Stella Marie\n wait 0.2");
  Tap(kBoard, "OnClickDone");
  Do("wait 0.3");
  EXPECT_EQ(UserProxy::UserName(), "Stella Marie");
  // The row shows the shortened name, so the full one would not be found and would give 0.
  EXPECT_NE(RankOfTheRowWith("Stella..."), 0);
}

TEST_F(LeaderBoardTest, LongNamesAreCut) {
  // Up to seven characters stay whole; from eight on, the first six and "..." remain. What counts
  // is the character as the reader sees it: a letter with its combining accent is one, and so is a
  // flag made of two code points.
  for (const auto& [name, shown] : {std::pair{"Stellamarie", "Stella..."},
                                    {"Abcdefgh", "Abcdef..."},
                                    {"Abcdefg", "Abcdefg"},
                                    {"ÉlodieÉlo", "Élodie..."},
                                    {"E\u0301lodieE\u0301lo", "E\u0301lodie..."},
                                    {"🇫🇷🇫🇷🇫🇷🇫🇷🇫🇷🇫🇷🇫🇷🇫🇷", "🇫🇷🇫🇷🇫🇷🇫🇷🇫🇷🇫🇷..."},
                                    {"", ""}}) {
    EXPECT_EQ(RankCell::ShortName(name), shown) << name;
  }
  const std::string family = "\U0001F469\u200D\U0001F469\u200D\U0001F467";
  std::string seven;
  for (int i = 0; i < 7; ++i) seven += family;
  EXPECT_EQ(RankCell::ShortName(seven), seven);
  // Eight families are one too many. Dropping one family's bytes from the seven leaves the six
  // that are expected before the dots.
  EXPECT_EQ(RankCell::ShortName(seven + family), seven.substr(family.size()) + "...");
}

class LeaderBoardAdsTest : public LeaderBoardTest,
                           public testing::WithParamInterface<HostSettings::Ads> {};

TEST_P(LeaderBoardAdsTest, ClosingLeadsToTheSuccessDialogWithOrWithoutAnInterstitial) {
  OpenAfterAWin(95);
  SetAds(GetParam());
  // The success dialog shows this reward, so it is stored before the board closes.
  LevelManager::Instance().CurrentSuccessData = SuccessData::Create(95);
  Do("wait 1");
  TakeCalls();
  Do("down 270 1120\n up\n wait 0.2");
  EXPECT_TRUE(IsOpen(kBoard)) << "the close button answers from 2 s on";
  // This second press comes more than 2 s after the opening: 1 s, 0.2 s and 1 s have been waited.
  Do("wait 1\n down 270 1120\n up\n until open 10006 3");
  EXPECT_THAT(Texts(UIFormType::SuccessDialog), Contains("+95"));
  Do("wait 1.5");
  const Calls calls = TakeCalls();
  EXPECT_EQ(calls.Count("showMaterialByPopup"), GetParam() == HostSettings::Ads::Fill ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Ads, LeaderBoardAdsTest,
                         testing::Values(HostSettings::Ads::Fill, HostSettings::Ads::None),
                         [](const auto& info) {
                           return info.param == HostSettings::Ads::Fill ? "Fill" : "None";
                         });

TEST_F(LeaderBoardTest, WithoutItsRanksTheBoardClosesAgain) {
  EnterAt(7);
  // Opened directly, since Open waits for the form to show, which a form that closes itself may
  // not do in time.
  UIExtension::OpenUIForm(kBoard);
  Do("wait 0.5");
  EXPECT_FALSE(IsOpen(kBoard));
}

}  // namespace
}  // namespace modara
