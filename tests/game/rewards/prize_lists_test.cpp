/*
 * Runs the reward modules on small tables written by the tests, mostly ones that normal game data
 * would not contain: too many prizes, too few, none, or a module listed twice. The fixture starts
 * the framework without the full game, so forms are opened by id and their click handlers are
 * called directly. Logged errors are collected, because in several cases a refusal shows up just
 * as a log line and an unchanged balance. The weighted draw is tested apart, without the fixture.
 */
#include <map>

#include "bridge/ads/ad_manager.h"
#include "bridge/components.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "foundation/data/proxies/item_proxy.h"
#include "foundation/data/proxies/user_proxy.h"
#include "foundation/support/foundation_test.h"
#include "foundation/ui/ui_extension.h"
#include "framework/settings/setting_service.h"
#include "host/host.h"
#include "screens/components.h"
#include "screens/popup/message_manager.h"
#include "screens/rewards/chest9_ui_test.h"
#include "screens/rewards/luck_spin_ui.h"
#include "screens/rewards/treasure_chest9_ui.h"
#include "support/matchers.h"

namespace modara {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

/// Draws from rows of these weights, and counts how often each place comes up.
std::vector<double> Shares(const std::vector<int>& weights, int draws) {
  std::vector<DRRewardRnd> rows(weights.size());
  RewardList list;
  for (size_t i = 0; i < rows.size(); ++i) {
    rows[i].Chance = weights[i];
    // The list holds pointers into `rows`, so the vector must keep its size from here on.
    list.push_back(&rows[i]);
  }
  std::vector<double> shares(rows.size());
  for (int draw = 0; draw < draws; ++draw) {
    // The draw returns one of those pointers, and subtracting the start of the array gives its
    // place. Each hit adds 1/draws, so the shares sum to 1.
    shares[AbstractAdModuleForm::RandomReward(list) - rows.data()] += 1.0 / draws;
  }
  return shares;
}

TEST(RandomRewardTest, DrawsByWeightWithOneChanceMoreForTheFirstRow) {
  // A fixed seed makes the draws, and so the result, the same in each run.
  Random::Seed(7);
  const struct {
    std::vector<int> weights;
    std::vector<double> shares;
  } cases[] = {
      {{1, 1, 2}, {2 / 5.0, 1 / 5.0, 2 / 5.0}},
      {{0, 5}, {1 / 6.0, 5 / 6.0}},
      {{5, 0}, {1, 0}},
      {{0}, {1}},
      {{0, 0, 0}, {1, 0, 0}},
  };
  // The first row counts with its weight plus one. Weights 1, 1, 2 act as 2, 1, 2 out of 5, and 0,
  // 5 act as 1, 5 out of 6. With all weights at 0 the first row therefore takes every draw.
  for (const auto& [weights, expected] : cases) {
    const std::vector<double> shares = Shares(weights, 20000);
    for (size_t i = 0; i < shares.size(); ++i) {
      // For a share of 2/5 over 20000 draws the standard deviation is about 0.0035, so 0.012
      // allows nearly three and a half of them.
      EXPECT_NEAR(shares[i], expected[i], 0.012) << testing::PrintToString(weights) << " row " << i;
    }
  }
  EXPECT_EQ(AbstractAdModuleForm::RandomReward({}), nullptr);
}

/// The reward modules on tables that a test writes.
class PrizeListTest : public FoundationTest {
 protected:
  // The components are added before the host starts. The listener comes last, so errors logged
  // during the start do not reach `errors`.
  PrizeListTest() : FoundationTest(Start::FrameworkOnly) {
    AddBridgeComponents();
    AddScreenComponents();
    host = Host::Start({}, {.lockstep = true});
    AdManager::Instance().Init();
    Log::Written().Listen(listener, [this](LogType type, std::string_view message) {
      if (type == LogType::Error) errors.emplace_back(message);
    });
  }

  // The tables must be loaded before Init, which checks them. A test that gives just prizes gets
  // the three modules of kModules.
  void LoadModules(const std::string& prizes, const std::string& modules = kModules) {
    LoadGameData({{"RewardRnd", prizes}, {"AdModule", modules}});
    AdModuleManager::Instance().Init();
  }

  template <class Form>
  Ref<Form> OpenForm(int id) {
    UIExtension::OpenUIForm(id);
    // The form opens some time after the request, so this polls for up to five seconds. It throws
    // when the form does not come, so callers need no null check.
    if (!RunUntil([id] { return UIExtension::GetUIForm(id) != nullptr; }, 5)) {
      throw Error("form {} did not open", id);
    }
    RunSeconds(0.5);
    return UIExtension::GetUIForm<Form>(id);
  }

  // One row to a line, with the form's id in the last column.
  static constexpr const char* kModules =
      "|1|1|LuckySpin|1|1|0|0|p|10102\n|2|2|NineBox|2|2|0|0|p|10101\n"
      "|3|3|Scratch|0|3|0|0|p|10104";
  Ref<Host> host;
  Tracked listener;
  std::vector<std::string> errors;
};

TEST_F(PrizeListTest, TheWheelRefusesToSpinOnAListThatItCannotStopOn) {
  // Eight cells and a ninth prize, of cash, which no cell shows: a spin could never stop.
  std::string prizes;
  for (int cell = 0; cell < 9; ++cell) {
    // Nine rows for module 1, each with a count of 10. The fourth is item 1001, the ninth is cash,
    // and the others are coins.
    prizes += fmt::format("|{}|1|{}|1|10|coins\n", cell + 1, cell == 3 ? 1001 : cell == 8 ? 3 : 1);
  }
  LoadModules(prizes);
  const Ref<LuckSpinUI> wheel = OpenForm<LuckSpinUI>(UIFormType::LuckSpinUI);
  wheel->OnClickSpinFree();
  RunSeconds(3);
  // The refusal must come before anything is counted or offered, so neither a popup nor a stored
  // spin may follow the click.
  EXPECT_FALSE(UIExtension::HasUIForm(UIFormType::GeneralReward));
  EXPECT_EQ(GameEntry::Setting->GetInt(LuckSpinUI::kHAS_SPIN_TIMES, 0), 0) << "nothing counts";
  EXPECT_THAT(errors, Contains(HasSubstr("DataTables/RewardRnd.txt")));
  wheel->OnClickClose();
  EXPECT_FALSE(UIExtension::HasUIForm(UIFormType::LuckSpinUI)) << "it can still be left";
}

TEST_F(PrizeListTest, NineChestsThatRunOutOfPrizesGrantNothingMore) {
  LoadModules("|1|2|1|1|10|coins\n|2|2|1|1|20|coins");
  const Ref<TreasureChest9UI> form = OpenForm<TreasureChest9UI>(UIFormType::TreasureChestUI);
  const int coins = ProxyManager::UserProxy()->Coin();
  const auto chests = form->Object().GetAllInChildren<Chest9UITest>();
  // Three clicks in a row meet a list of two prizes, so the third chest finds it empty.
  for (int chest = 0; chest < 3; ++chest) chests[chest]->OnPointerClick({});
  RunSeconds(1);
  // The rows pay 10 and 20 coins, each drawn once, which makes 30 in either order.
  EXPECT_EQ(ProxyManager::UserProxy()->Coin(), coins + 30) << "each prize once, and then none";
  EXPECT_FALSE(chests[2]->IsFloped());
  EXPECT_THAT(errors, Contains(HasSubstr("run out of prizes")));
}

TEST_F(PrizeListTest, TheManagerOffersTheModulesOfTheLevelByPriority) {
  LoadModules("",
              "|1|1|a|0|1|0|0|p|10102\n|2|2|b|2|9|0|0|p|10101\n|3|3|c|3|1|0|0|p|10104\n"
              "|4|4|d|1|5|0|0|p|10105");
  ProxyManager::UserProxy()->AddLevel(1);
  std::vector<int> offered;
  for (const DRAdModule* row : AdModuleManager::Instance().GetHomePageEntrys())
    offered.push_back(row->Id);
  // Row 1 has 0 in its fourth column and row 3 has 3, so both drop out at level 2. Rows 4 and 2
  // remain, and the 5 in the next column comes before the 9.
  EXPECT_THAT(offered, ElementsAre(4, 2)) << "at level 2";
  // The prize table is empty, so there is no reward to draw. The call after it must return false
  // and leave its callback alone, which would fail the test.
  EXPECT_EQ(AdModuleManager::Instance().GetModuleReward(AdModuleEnum::LuckySpin), nullptr);
  EXPECT_FALSE(AdModuleManager::Instance().OpenBetweenLevelsForm(2, [] { FAIL(); }));
}

TEST_F(PrizeListTest, APrizeWhosePopupCannotOpenIsPaidAtOnce) {
  // With an empty form table no popup can be opened, which forces the path that pays without one.
  LoadGameData({{"UIForm", ""}});
  const int coins = ProxyManager::UserProxy()->Coin();
  bool closed = false;
  MessageManager::Instance().GeneralRewardDialog(
      1, 40, true, {}, [&] { closed = true; }, true);
  EXPECT_EQ(ProxyManager::UserProxy()->Coin(), coins + 40);
  // The close action must still run, or a caller waiting for it would hang.
  EXPECT_TRUE(closed);
  EXPECT_THAT(errors, Contains(HasSubstr("cannot open")));
}

TEST_F(PrizeListTest, TwoRowsOfOneModuleAreADataError) {
  LoadGameData({{"AdModule", "|1|1|a|1|1|0|0|p|10102\n|2|1|b|1|1|0|0|p|10102"}});
  // Both rows have 1 in the second column. The error must name the file and the later row.
  EXPECT_THAT(ErrorOf([] { AdModuleManager::Instance().Init(); }),
              HasSubstr("DataTables/AdModule.txt: row 2"));
}

}  // namespace
}  // namespace modara
