/*
 * Works the developer tools inside the running game, from the button on the main form to the
 * commands' effects on the level, the player and the scenes. A local server answers the debug
 * switch, which the game asks for while loading, so the answer and address are set before a level
 * is entered. Send then drives the form by touches, opening it first when needed, and the tests
 * read the outcome from live game objects, settings and the driver's state. The last test bypasses
 * the touches and calls the handler directly to sweep through form ids in several scenes.
 */
#include <nlohmann/json.hpp>

#include "bridge/services/ab_test_manager.h"
#include "engine/render/mesh_visual.h"
#include "engine/ui/controls/text_field.h"
#include "flow/main_controller.h"
#include "flow/procedures/procedure_base.h"
#include "foundation/data/proxies/user_proxy.h"
#include "foundation/game_entry.h"
#include "framework/settings/setting_service.h"
#include "game/screens/screens_test.h"
#include "runner/actors/player.h"
#include "runner/level/game_manager.h"
#include "runner/pieces/unit_creator.h"
#include "screens/debug/debug_handler.h"
#include "screens/debug/tessary_back_door_ui.h"
#include "support/test_server.h"

namespace modara {
namespace {

using playtest::FindTouchable;
using playtest::IsOpen;
using testing::ElementsAre;

constexpr int kMain = UIFormType::UIMainForm;
constexpr int kDebug = UIFormType::Debug;
constexpr int kToast = UIFormType::GlobalToast;

/// The runner scene of a player at level 3, with the debug-switch server on the loopback.
class DeveloperButtonTest : public ScreensTest {
 protected:
  // The game asks for the switch as its preload ends, so a reply set after EnterAtLevel would come
  // too late for that request.
  void EnterWithReply(const std::string& reply) {
    server.SetAnswer({.body = reply});
    options.game.host.named["incentiveServer"] = server.Url();
    EnterAtLevel(3, 100);
    Do("wait 0.5");
  }

  void Send(std::string_view command, std::string_view parameter) {
    // The button is reachable only while the form is closed, so a series of commands keeps using
    // the form already open.
    if (!IsOpen(kDebug)) {
      Tap(kMain, "gmBtn");
      Until([] { return IsOpen(kDebug); }, 3, "the developer form");
      Do("wait 0.3");
    }
    // Typing adds to what the field holds, so the number of the previous command has to go first.
    FindObject(UIExtension::GetUIForm(kDebug)->Object(), "paramsField")
        ->Get<TextField>()
        ->SetText("");
    Tap(kDebug, "paramsField");
    Do(fmt::format("type {}", parameter));
    Tap(kDebug, command);
    Do("wait 0.5");
  }

  // Reads the colour from the first player's body material, so ChangeBody is judged by what is
  // drawn and not by a stored id.
  static Color SkinOfTheLeader() {
    const Ref<modara::Player> leader = GameManager::Instance->Players().front();
    const Ref<SceneObject> body = FindObject(leader->Object(), "Gbody1");
    return body->Get<MeshVisual>()->Materials().front()->color;
  }

  TestServer server;
};

TEST_F(DeveloperButtonTest, ARefusedSwitchKeepsTheButtonHiddenAndALaterAnswerReachesTheOpenForm) {
  EnterWithReply(R"({"error_code": 1, "data": {"enable": true}})");
  EXPECT_EQ(server.TakeRequests().size(), 1u) << "asked once, as the preload ends";
  EXPECT_FALSE(FindTouchable(kMain, "gmBtn"));

  server.SetAnswer({.body = R"({"error_code": 0, "data": {"enable": true}})"});
  // The main form is already open here, so the button has to follow the change event, first to
  // shown and then back to hidden.
  DebugHandler::Instance().RequestConfig();
  Do("wait 0.2");
  EXPECT_TRUE(FindTouchable(kMain, "gmBtn"));
  server.SetAnswer({.body = R"({"error_code": 0, "data": {"enable": false}})"});
  DebugHandler::Instance().RequestConfig();
  Do("wait 0.2");
  EXPECT_FALSE(FindTouchable(kMain, "gmBtn"));
}

TEST_F(DeveloperButtonTest, TheServersSwitchShowsTheButtonAndEveryCommandWorksByTouches) {
  EnterWithReply(R"({"error_code": 0, "data": {"enable": true}})");
  ASSERT_EQ(server.TakeRequests().size(), 1u);
  EXPECT_TRUE(FindTouchable(kMain, "gmBtn"));

  Send("AddCoin", "50");
  // The player entered with 100 coins, so 50 more make 150.
  EXPECT_EQ(ProxyManager::UserProxy()->Coin(), 150);
  Send("AddCash", "3");
  EXPECT_EQ(ProxyManager::UserProxy()->Cash(), 3);
  Send("ChangeCamera", "2");
  EXPECT_EQ(GameEntry::Setting->GetInt("KEY_DEBUG_CAMERA"), 2);

  Send("WalkSpeed", "9");
  // A speed of 0 is refused and must leave the rate at 9.
  Send("WalkSpeed", "0");
  EXPECT_EQ(GameManager::Instance->SpeedRate, 9);
  Send("ChangeBody", "703");
  EXPECT_EQ(SkinOfTheLeader(), *Color::FromHex("#9C6040"));

  Send("RemoveEffect", "0");
  EXPECT_THAT(Texts(kToast), ElementsAre("去除特效！！"));
  EXPECT_FALSE(UnitCreator::Instance().HasEffect);
  Send("BeachScene", "21116");
  EXPECT_EQ(GameEntry::Setting->GetInt("Test_Level"), 21116);
  // Level 0 is refused and the running level stays 3.
  Send("JumpLevel", "0");
  EXPECT_EQ(Do("state")["level"].As<int>(), 3);
  Send("JumpLevel", "5");
  Do("wait 1");
  EXPECT_EQ(Do("state")["level"].As<int>(), 5);
  EXPECT_TRUE(GameManager::Instance);

  // Asking for the scene already loaded does nothing: the form stays open and no hint appears.
  Send("ChangeScene", "1");
  EXPECT_TRUE(IsOpen(kDebug)) << "the runner scene is the one loaded";
  EXPECT_FALSE(IsOpen(kToast));

  Send("OpenForm", "10011");
  EXPECT_TRUE(IsOpen(UIFormType::RevokeDialog));
  Tap(UIFormType::RevokeDialog, "closeButton");

  Tap(kDebug, "abTestButton");
  Tap(kDebug, "DIV_LEVEL_BG_COLOR_1");
  EXPECT_TRUE(ABTestManager::HasLevelBgColorChange());
  // Back leaves the override panel for the command page, and close then puts the whole form away.
  Tap(kDebug, "back");
  Tap(kDebug, "close");
  Do("wait 0.2");
  EXPECT_FALSE(IsOpen(kDebug));

  // Last, since that level's entry may lie in another scene.
  Send("JumpLevel", "2147483647");
  // The jump is capped at 999999, far below the int limit, so raising the level after a win stays
  // in range.
  EXPECT_EQ(Do("state")["level"].As<int>(), 999999) << "levels won later must not overflow";
}

TEST_F(DeveloperButtonTest, AJumpFromTheFirstLevelGivesALevelThatCanBePlayed) {
  server.SetAnswer({.body = R"({"error_code": 0, "data": {"enable": true}})"});
  // The server is set up by hand because EnterWithReply enters at level 3 and this test has to
  // begin at level 1.
  options.game.host.named["incentiveServer"] = server.Url();
  EnterAtLevel(1);
  Do("wait 0.5");
  Send("JumpLevel", "3");
  Tap(kDebug, "close");
  Do("wait 1");
  EXPECT_EQ(Do("state")["level"].As<int>(), 3);
  // Winning the level jumped to must raise it from 3 to 4, which shows that the jump left a
  // playable state behind.
  Do("play 1");
  EXPECT_EQ(Do("state")["level"].As<int>(), 4);
}

TEST_F(DeveloperButtonTest, TheFormPutsTheMainFormsAdAwayWhileItIsOpen) {
  // Form 0 is the phone's own layer, where the native ad is drawn.
  EnterWithReply(R"({"error_code": 0, "data": {"enable": true}})");
  ASSERT_THAT(Texts(0), testing::Contains("Advertisement"));
  Tap(kMain, "gmBtn");
  Until([] { return IsOpen(kDebug); }, 3, "the developer form");
  Do("wait 0.3");
  EXPECT_THAT(Texts(0), testing::Not(testing::Contains("Advertisement")));
  Tap(kDebug, "close");
  Do("wait 0.5");
  EXPECT_THAT(Texts(0), testing::Contains("Advertisement"));
}

TEST_F(DeveloperButtonTest, TapsOnTheThemePanelCountOnlyOnceTheLevelHasEnded) {
  EnterWithReply(R"({"error_code": 1})");
  // Six taps are one more than the hidden form needs, yet during a level they are not even
  // counted, so the counter stays at 0.
  for (int tap = 0; tap < 6; ++tap) Tap(kMain, "themeUI");
  Do("wait 0.3");
  EXPECT_FALSE(IsOpen(UIFormType::TessaryBackDoor));
  EXPECT_EQ(TessaryBackDoorUI::currentTimes, 0);

  // Touches and steers to start the run, then lets the column walk on to the end by itself.
  Do("down 270 700\n move 300 700\n move 270 700\n up");
  Until([] { return GameManager::Instance->IsGameEnd(); }, 90, "the end of the level");
  for (int tap = 0; tap < 5; ++tap) Tap(kMain, "themeUI");
  Do("wait 0.2");
  EXPECT_TRUE(IsOpen(UIFormType::TessaryBackDoor));
  // With the 0.2 seconds before it, this outlasts the one second the hidden form stays open.
  Do("wait 1.2");
  EXPECT_FALSE(IsOpen(UIFormType::TessaryBackDoor));
}

TEST_F(DeveloperButtonTest, ChangeSceneEntersEveryModeAndOpenFormSurvivesEveryIdInEach) {
  // Entry 12 plays runner level 10, which neither the pair nor the connect table has.
  server.SetAnswer({.body = R"({"error_code": 0, "data": {"enable": true}})"});
  options.game.host.named["incentiveServer"] = server.Url();
  EnterAtLevel(12);
  Do("wait 0.5");
  Send("ChangeScene", "6");
  // Unlike the request for the loaded scene, a real scene change takes the developer form away.
  EXPECT_FALSE(IsOpen(kDebug));

  // Waits until the scene is current, so the ids are opened there and not in the one being left.
  // It then asks for 1002 ids, 9999 to 11000, with a short run after each so that a form can act
  // before the next.
  const auto sweep = [this](SceneType scene) {
    Until([scene] { return MainController::CurSceneType == scene; }, 20, "the scene change");
    Do("wait 1");
    for (int id = 9999; id <= 11000; ++id) {
      DebugHandler::Instance().DoIntDebug("OpenForm", id);
      Do("wait 0.05");
    }
    // Gives late effects of the opened forms time to show before the check that none of them moved
    // the game to another scene.
    Do("wait 3");
    EXPECT_EQ(MainController::CurSceneType, scene);
  };
  sweep(SceneType::Pair);
  for (const SceneType scene : {SceneType::Connect, SceneType::SortOut, SceneType::ChooseClothes,
                                SceneType::Puzzle, SceneType::Dress}) {
    DebugHandler::Instance().DoIntDebug("ChangeScene", static_cast<int>(scene));
    sweep(scene);
  }
  // The dressing room is entered through the current procedure, not through the ChangeScene
  // command.
  ProcedureBase::Current().SwitchScene(SceneType::Dressroom);
  sweep(SceneType::Dressroom);
}

}  // namespace
}  // namespace modara
