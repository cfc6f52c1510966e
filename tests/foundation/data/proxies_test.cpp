/*
 * Drives the user, item and shop proxies through saved settings: a test launches the game on small
 * replacement tables, changes the proxies, then reads the saved text or launches again to see what
 * was kept. A launch restarts the framework on the same data folder, stores the given record and
 * loads the game data, which ends by creating the proxies. Each restart destroys the old proxies,
 * so the accessors look them up at every call.
 */
#include <climits>
#include <set>

#include "engine/base/files.h"
#include "engine/base/json.h"
#include "foundation/data/localization/localization_extension.h"
#include "foundation/data/proxies/item_proxy.h"
#include "foundation/data/proxies/shop_proxy.h"
#include "foundation/data/proxies/user_proxy.h"
#include "foundation/support/foundation_test.h"
#include "foundation/util/event_manager.h"
#include "framework/config/config_service.h"
#include "framework/settings/setting_service.h"
#include "support/matchers.h"

namespace modara {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::HasSubstr;
using testing::Le;

class ProxiesTest : public FoundationTest {
 protected:
  ProxiesTest() : FoundationTest(Start::FrameworkOnly) {}

  /// Starts the game anew, with `player` as the stored record if one is given.
  void Launch(const std::string& player = "") {
    // The order matters: the restart renews the settings, the record must be in them before
    // LoadGameData creates the proxies that read it. Without a record, what the previous run saved
    // is used.
    Restart(Start::FrameworkOnly);
    if (!player.empty()) GameEntry::Setting->SetString("UserProxy", player);
    LoadGameData(tables);
  }

  // The frame lets the settings reach the file. A proxy's value is itself JSON text, so it is
  // compared as one string.
  std::string OnDisk(const char* key) {
    RunFrames(1);
    return JsonView::Load(scratch / "data/settings.json")[key].As<std::string>();
  }

  static int StartingCoins() { return GameEntry::Config->GetInt("Default.Coin"); }
  static UserProxy& User() { return *ProxyManager::UserProxy(); }
  static ItemProxy& Items() { return *ProxyManager::ItemProxy(); }
  static ShopProxy& Shop() { return *ProxyManager::ShopProxy(); }

  // Tests may edit these texts before a Launch. Item 901, the row ending in 1, is what a new
  // player owns; item 2 has no row, so adding it fails.
  TableTexts tables = {
      {"Item", "|1||1||0\n|3||1||0\n|901||2||1\n|50||3||0\n|51||3||0"},
      {"DressingRoomObjects", "|50|Sofa|10||\n|51|Lamp|20||"},
      {"Title", "|1||-10\n|2||-11\n|3||-12"},
      {"Suit", "|1|10|False|11|0|0|0|0|0\n|2|20|True|11|0|0|0|0|0"},
      {"FakeUserName", "|1|a\n|2|b\n|3|c\n|4|d\n|5|e\n|6|f"},
  };
};

TEST_F(ProxiesTest, StoresANewPlayerInTheExactForm) {
  EXPECT_FALSE(ProxyManager::UserProxy());
  Launch();
  EXPECT_TRUE(User().IsNewUser());
  const std::string rank =
      R"({"currentRank":15000,"currentTitleIndex":0,"totalTitleProgress":2,)"
      R"("currentTitleProgress":0,"totalScore":0,"lastTotalScore":0,"lastRank":0})";
  EXPECT_EQ(OnDisk("UserProxy"), R"({"Level":1,"Coin":)" + std::to_string(StartingCoins()) +
                                     R"(,"Cash":0.0,"Rank":)" + rank + R"(,"m_rankData":)" + rank +
                                     R"(,"DoubleAniId":901,"TribleAniId":911,"FourAniId":921})");
  EXPECT_EQ(OnDisk("ItemProxy"), R"({"items":[{"itemId":901,"count":1}]})");
  EXPECT_EQ(OnDisk("ShopProxy"), R"({"items":[]})");

  for (const int item : {50, 51, 50}) Shop().LookAdForItem(item);
  EXPECT_EQ(OnDisk("ShopProxy"), R"({"items":[{"itemId":50,"adCnt":2},{"itemId":51,"adCnt":1}]})");
  // In doubles 0.1 + 0.2 is 0.30000000000000004. It is saved as 0.3, and the comma in the expected
  // text shows that no digits follow.
  User().AddCash(0.1 + 0.2);
  EXPECT_THAT(OnDisk("UserProxy"), HasSubstr(R"("Cash":0.3,)"));
}

TEST_F(ProxiesTest, ProgressSurvivesARestart) {
  // A missing TribleAniId and a null Rank fall back to a new player's 911 and 15000.
  Launch(R"({"Level":4,"Coin":30,"DoubleAniId":902,"Rank":null})");
  EXPECT_EQ(std::tuple(User().GetAniId(5), User().GetAniId(3), User().Rank().currentRank),
            std::tuple(902, 911, 15000));
  User().SetSelectedAniId(4, 923);
  // 999 is not taken over: DoubleAniId is still 902 after the restart.
  User().SetSelectedAniId(5, 999);
  User().SetPlayer1Name("Ada");
  User().AddCoin(-20);
  Shop().UnlockDressingObject(51);
  // The second unlock adds no list entry, yet the item is counted again, hence ItemCount(51) is 2
  // below.
  Shop().UnlockDressingObject(51);
  EXPECT_EQ(Shop().unlockDrsObjectList.size(), 1u);
  EXPECT_TRUE(Items().UseItem(901, 1));

  Launch();
  EXPECT_FALSE(User().IsNewUser());
  EXPECT_EQ(std::tuple(User().Level(), User().Coin(), User().FourAniId(), User().DoubleAniId()),
            std::tuple(4, 10, 923, 902));
  EXPECT_EQ(User().GetPlayerName(1), "Ada");
  EXPECT_THAT(Shop().unlockDrsObjectList, ElementsAre(Shop().dressingTable.Find(51)));
  EXPECT_THAT(Shop().lockDrsObjectList, ElementsAre(Shop().dressingTable.Find(50)));
  EXPECT_EQ(Items().ItemCount(51), 2);
  EXPECT_EQ(Items().ItemCount(901), 1) << "a default item that was used up comes back";
}

TEST_F(ProxiesTest, ADamagedModelResetsThatProxyAlone) {
  Launch();
  Shop().UnlockDressingObject(50);
  // Cut-off text, an array for an object, a string as level and a number as rank. Item 50 lives in
  // the item record and so outlasts each reset.
  for (const auto damaged : {R"({"Level":7,"Co)", "[]", R"({"Level":"x"})", R"({"Rank":3})"}) {
    testing::internal::CaptureStderr();
    Launch(damaged);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("UserProxy is damaged"));
    EXPECT_EQ(User().Level(), 1);
    EXPECT_TRUE(Items().HasItem(50));
    EXPECT_EQ(OnDisk("UserProxy.damaged"), damaged);
  }
}

TEST_F(ProxiesTest, ChangesAreAnnounced) {
  Launch(R"({"Level":4,"Coin":30})");
  Tracked listener;
  std::vector<int> heard;
  EventManager::Instance().AddEventListener(
      Constant::Event::CurrencyChange,
      {listener, [&](const EventArgs& args) {
         // The first argument is a list of ints or a single int. Taking 50 from 30 coins yields 30
         // and -20, and the cash change yields 3.
         const auto* coins = args.Find<std::vector<int>>(0);
         for (const int value : coins ? *coins : std::vector{args.At<int>(0)})
           heard.push_back(value);
       }});
  EventManager::Instance().AddEventListener(Constant::Event::LevelChange,
                                            {listener, [&] { heard.push_back(User().Level()); }});
  UserProxy::recordLevelSuccess = [&](int level) { heard.push_back(level); };

  Items().AddItem(ItemPropId::Coin, -50);
  Items().AddItem(ItemPropId::Cash, 8);
  EXPECT_FALSE(Items().AddItem(2, 1));
  User().AddLevel(1);
  // The callback is static and refers to the local list, so it must be cleared before the test
  // ends.
  UserProxy::recordLevelSuccess = nullptr;
  EXPECT_THAT(heard, ElementsAre(30, -20, 3, 4, 5));
  EXPECT_EQ(User().Cash(), 8);
}

TEST_F(ProxiesTest, SumsSaturate) {
  Launch();
  // Item 901 goes from 1 to -2147483646 in the first round; the second would leave the int range
  // and stops at INT_MIN.
  for (int i = 0; i < 2; ++i) {
    Items().AddItem(ItemPropId::Coin, INT_MAX);
    Items().UseItem(901, INT_MAX);
    User().AddLevel(INT_MAX);
    User().RefreshRankAndTitle(INT_MAX);
    User().AddCash(1.7e308);
  }
  // Using a negative amount adds, and INT_MIN has no positive counterpart in an int.
  Items().UseItem(ItemPropId::Coin, INT_MIN);
  EXPECT_EQ(Items().ItemCount(901), INT_MIN);
  Launch();
  EXPECT_THAT((std::vector{User().Coin(), User().Level(), User().Rank().totalScore,
                           Items().ItemCount(ItemPropId::Coin)}),
              testing::Each(INT_MAX));
  EXPECT_EQ(User().Cash(), 1e308);
}

TEST_F(ProxiesTest, TheRankLeapsOnceInEachCycleAndStopsAtFour) {
  Launch(R"({"Level":2})");
  int leaps = 0;
  std::vector<int> titles;
  // Five refreshes of 10 points, at levels 2 to 6, make the total 50 and the one before it 40.
  for (; User().Level() <= 6; User().AddLevel(1)) {
    User().RefreshRankAndTitle(10);
    const int step = User().Rank().lastRank - User().Rank().currentRank;
    leaps += step >= 500;
    EXPECT_THAT(step, testing::AnyOf(AllOf(Ge(50), Le(100)), AllOf(Ge(500), Le(2000))));
    // Title index and total share one number: 25 is title 2 with a total of 5.
    titles.push_back(User().Rank().currentTitleIndex * 10 + User().Rank().totalTitleProgress);
  }
  EXPECT_EQ(leaps, 1);
  EXPECT_THAT(titles, ElementsAre(2, 13, 13, 13, 25));
  EXPECT_EQ(std::pair(User().Rank().lastTotalScore, User().Rank().totalScore), std::pair(40, 50));

  // The 993 refreshes from level 7 on, at 50 or more each, would take off at least 49650, well
  // over the starting 15000, so the floor is reached.
  for (; User().Level() < 1000; User().AddLevel(1)) User().RefreshRankAndTitle(0);
  EXPECT_EQ(User().Rank().currentRank, 4);
}

TEST_F(ProxiesTest, TheFirstTitleShowsOnTheFirstLapOnly) {
  const auto titlesAt = [this](int index) {
    Launch(fmt::format(R"({{"Rank":{{"currentTitleIndex":{}}}}})", index));
    for (int row = 0; row < 3; ++row) {
      // Added after the launch, which renews the localization. Row 0 has the key -10 and so shows
      // as "0".
      GameEntry::Localization->Add(fmt::format("-1{}", row), std::to_string(row));
    }
    return User().GetLastTitle() + User().GetTitle() + User().GetNextTitle();
  };
  EXPECT_EQ(titlesAt(0), "001");
  EXPECT_EQ(titlesAt(2), "120");
  // Index 3 modulo three rows is row 0, which row 1 replaces once the index has reached 3. The
  // next index, 4, also gives row 1.
  EXPECT_EQ(titlesAt(3), "211");
  EXPECT_EQ(titlesAt(5), "121");

  tables["Title"] = "|1||-10";
  EXPECT_THAT(ErrorOf([&] { titlesAt(1); }), HasSubstr("Title table"));
  EXPECT_EQ(User().GetLastTitle(), "0") << "the one row stands in for the one before";
  tables["Title"] = tables["PhotoRect"] = "";
  EXPECT_THAT(ErrorOf([&] { titlesAt(0); }), HasSubstr("Title table"));
  EXPECT_THAT(ErrorOf([] { User().GetRandomPhotoRect(); }), HasSubstr("PhotoRect"));
}

TEST_F(ProxiesTest, RivalsInARowDifferAsFarAsTheNamesAllow) {
  // The first text is copied into the list, so overwriting the table in the loop does not change
  // it.
  for (const auto& [names, window] :
       {std::pair(tables["FakeUserName"], 6), {"|1|a\n|2|b", 2}, {"|1|a", 1}}) {
    tables["FakeUserName"] = names;
    Launch();
    const std::vector<PlayerInfo> rivals = User().GetFakeUserNameList(30, 100);
    ASSERT_EQ(rivals.back().rank, 129);
    for (int first = 0; first + window <= 30; ++first) {
      std::set<std::string> distinct;
      for (int i = first; i < first + window; ++i) distinct.insert(rivals[i].pName);
      EXPECT_EQ(std::ssize(distinct), window);
    }
  }
}

TEST_F(ProxiesTest, APickUpLeadsToItsFirstSuit) {
  Launch();
  EXPECT_EQ(User().GetSuitByAssetIdWithClothesType(ClothesType::Suit, 20)->Id, 2);
  // Asset 11 stands in both rows, and the first row wins.
  EXPECT_EQ(User().GetSuitByAssetIdWithClothesType(ClothesType::Hair, 11)->Id, 1);
  EXPECT_EQ(User().GetSuitByAssetIdWithClothesType(ClothesType::Hat, 11), nullptr);
  EXPECT_EQ(User().GetSuitByAssetIdWithClothesType(ClothesType::Skin, 11), nullptr);
  EXPECT_THAT(User().SuitList, ElementsAre(User().SuitTable.Find(1)));
}

}  // namespace
}  // namespace modara
