#include "flow/level_manager.h"
#include "flow/main_controller.h"
#include "flow/procedures/procedure_base.h"
#include "foundation/data/proxies/proxy_manager.h"
#include "foundation/data/proxies/user_proxy.h"
#include "foundation/ui/ui_form_type.h"
#include "game/support/game_test.h"
#include "modes/connect/connect_manager.h"
#include "modes/pair/pair_manager.h"
#include "playtest/bot/mode_skills.h"
#include "playtest/sight.h"

namespace modara {
namespace {

using playtest::FindTouchable;
using playtest::IsOpen;
using playtest::ReadProgress;

constexpr int kHud = UIFormType::OtherGameUI;
constexpr int kSuccess = UIFormType::SuccessDialog;
constexpr int kPairLevel = 4, kConnectLevel = 9;
constexpr int kCoins = 100;
/// The success dialog offers its plain close only after a while.
constexpr double kDeclineAnswers = 5.1;

/// What a player may do while a won board's success dialog is on its way.
enum class Way { DressingButton, BackKey, Pause, SceneLeft };

struct Case {
  const char* name;
  int level;
  Way way;
};

constexpr Case kCases[] = {
    {"PairDressingButton", kPairLevel, Way::DressingButton},
    {"PairBackKey", kPairLevel, Way::BackKey},
    {"PairPause", kPairLevel, Way::Pause},
    {"PairSceneLeft", kPairLevel, Way::SceneLeft},
    {"ConnectDressingButton", kConnectLevel, Way::DressingButton},
};

class WonBoardTest : public GameTest, public testing::WithParamInterface<Case> {
 protected:
  /// Plays the board by touches up to the move that wins it, and no further.
  void WinTheBoard() {
    if (const Ref<PairManager> pair = PairManager::Instance) {
      playtest::PairSkill skill;
      Until(
          [&] {
            return skill.TryMove(Player(), playtest::Taste::Best) &&
                   pair->CorrectCount() == pair->PairCount();
          },
          90, "the last pair");
    } else {
      const Ref<ConnectManager> connect = ConnectManager::Instance;
      ASSERT_TRUE(connect);
      playtest::ConnectSkill skill;
      Until(
          [&] {
            return skill.TryMove(Player(), playtest::Taste::Best) &&
                   2 * connect->CorrectCount() == std::ssize(connect->Pictures());
          },
          60, "the last line");
    }
  }

  static int SuccessShows(const std::vector<std::string>& events) {
    return static_cast<int>(std::ranges::count_if(
        events, [](const std::string& event) { return event.starts_with("success_pnl_show"); }));
  }
};

TEST_P(WonBoardTest, TheWinIsPaidAndHandedOnOnceHoweverThePlayerLeavesMeanwhile) {
  const Case& test = GetParam();
  options.seed = 7;
  EnterAtLevel(test.level, kCoins);
  WinTheBoard();
  EXPECT_EQ(ReadProgress().level, test.level + 1) << "raised at the win";

  switch (test.way) {
    case Way::DressingButton: {
      // The connect board's dialog is asked for at once, and may cover the button already.
      const std::optional<playtest::Touchable> entry = FindTouchable(kHud, "dressingEntry");
      if (test.level == kPairLevel) {
        ASSERT_TRUE(entry);
      }
      if (entry) Player().Tap(entry->area.Center());
      break;
    }
    case Way::BackKey: Do("back"); break;
    case Way::Pause: Do("pause\n wait 10\n resume"); break;
    case Way::SceneLeft:
      // As the developer form's scene change does, which no button of the board can stop.
      ProcedureBase::Current().SwitchScene(SceneType::Dressroom);
      break;
  }
  Do("until open 10006 5");
  Tap(kSuccess, "OnClickDefault", kDeclineAnswers);
  Do("until closed 10006 2");
  Until([] { return MainController::CurSceneType == SceneType::Dress; }, 20, "the runner level");
  Do("wait 3");

  EXPECT_FALSE(IsOpen(kSuccess));
  EXPECT_EQ(SuccessShows(TakeEvents()), 1);
  EXPECT_EQ(ReadProgress().coins, kCoins + 250);
  EXPECT_EQ(ReadProgress().level, test.level + 1);
  EXPECT_EQ(LevelManager::Instance().SequenceSceneType(), SceneType::Dress);
}

INSTANTIATE_TEST_SUITE_P(Ways, WonBoardTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace modara
