/*
 * Tests the developer tools apart from a running level: the remote switch that enables them, the
 * form with its number field, buttons and override panel, the hidden form behind quick taps, and
 * the command-line parser. The switch tests answer the game from a local server and watch the
 * handler's state and its change event. The form tests type and tap as a user would, then read the
 * effect from the user data, the settings or the texts on screen. Commands share one text field,
 * so it is emptied before a new number is typed.
 */
#include "screens/debug/debug_handler.h"

#include "bridge/services/ab_test_manager.h"
#include "engine/ui/controls/text_field.h"
#include "foundation/data/proxies/user_proxy.h"
#include "foundation/game_entry.h"
#include "foundation/util/time_util.h"
#include "framework/settings/setting_service.h"
#include "game/screens/screens_test.h"
#include "screens/debug/debug_ab_test_panel.h"
#include "screens/debug/shell_interface.h"
#include "screens/debug/tessary_back_door_ui.h"
#include "support/test_server.h"

namespace modara {
namespace {

using playtest::FindTouchable;
using playtest::IsOpen;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

constexpr int kDebug = UIFormType::Debug;
constexpr int kToast = UIFormType::GlobalToast;

// A server answer and whether it may turn the debug switch on.
struct SwitchCase {
  int status;
  const char* reply;
  bool enabled;
};

class DebugSwitchTest : public ScreensTest, public testing::WithParamInterface<SwitchCase> {};

TEST_P(DebugSwitchTest, OnlyAnAcceptedReplyWithABooleanMovesTheSwitch) {
  TestServer server;
  server.SetAnswer({.status = GetParam().status, .body = GetParam().reply});
  // The address has to be in the options before Start, which launches the game with them.
  options.game.host.named["incentiveServer"] = server.Url();
  Start();
  // The callback writes to this vector by reference, so it is declared before the listener and
  // outlives it.
  std::vector<bool> heard;
  const Tracked listener;
  DebugHandler::Instance().OnDebugSwitchChange.Listen(listener,
                                                      [&heard](bool on) { heard.push_back(on); });
  DebugHandler::Instance().RequestConfig();
  Do("wait 0.5");

  const std::vector<TestServer::Request> requests = server.TakeRequests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].method, "POST");
  EXPECT_EQ(requests[0].target, "/a/qz/open/whitelist/switch");
  EXPECT_EQ(requests[0].contentType, "application/json;charset=utf-8");
  EXPECT_EQ(requests[0].cookie, "auth_token=test-token");
  EXPECT_EQ(requests[0].body, R"({"media_source":""})");
  EXPECT_EQ(DebugHandler::Instance().EnableDebug(), GetParam().enabled);
  // A refused reply must also be silent: listeners hear nothing, not a false.
  if (GetParam().enabled) {
    EXPECT_THAT(heard, ElementsAre(true));
  } else {
    EXPECT_THAT(heard, IsEmpty());
  }
}

// Types count as much as values: error_code "0" and enable "true" are refused as strings. The last
// case has a perfect body, and its status 500 alone refuses it.
INSTANTIATE_TEST_SUITE_P(
    Replies, DebugSwitchTest,
    testing::Values(SwitchCase{200, R"({"error_code": 0, "data": {"enable": true}})", true},
                    SwitchCase{200, R"({"error_code": 1, "data": {"enable": true}})", false},
                    SwitchCase{200, R"({"error_code": "0", "data": {"enable": true}})", false},
                    SwitchCase{200, R"({"error_code": 0, "data": {"enable": "true"}})", false},
                    SwitchCase{200, R"({"error_code": 0, "data": {}})", false},
                    SwitchCase{200, R"({"error_code": 0})", false},
                    SwitchCase{200, "enable", false},
                    SwitchCase{500, R"({"error_code": 0, "data": {"enable": true}})", false}),
    [](const auto& info) { return std::to_string(info.index); });

/// The developer form, worked by touches.
class DebugDialogTest : public ScreensTest {
 protected:
  void SetUp() override {
    Start();
    Open(kDebug);
  }

  /// Types into the emptied field; the driver has no key that deletes.
  void Enter(std::string_view parameter) {
    FindObject(UIExtension::GetUIForm(kDebug)->Object(), "paramsField")
        ->Get<TextField>()
        ->SetText("");
    // The tap gives the field the focus, without which the typed characters would not reach it.
    Tap(kDebug, "paramsField");
    Do(fmt::format("type {}", parameter));
  }

  void Send(std::string_view command, std::string_view parameter) {
    Enter(parameter);
    Tap(kDebug, command);
    Do("wait 0.3");
  }

  // Relies on the field being the second text the form lists; a text added before it shifts the
  // index.
  std::string Field() { return Texts(kDebug).at(1); }

  static UserProxy& User() { return *ProxyManager::UserProxy(); }
};

TEST_F(DebugDialogTest, TheCommandsTakeTheFieldsNumberAndRefuseWhatDoesNotFit) {
  EXPECT_THAT(Texts(kDebug), Contains("0"));
  Send("AddCoin", "250");
  // The player starts with 100 coins, so adding 250 gives 350.
  EXPECT_EQ(User().Coin(), 350);
  // 350 - 100000 would be negative and is held at 0.
  Send("AddCoin", "-100000");
  EXPECT_EQ(User().Coin(), 0) << "the balance stays a count";
  Send("AddCoin", "2147483647");
  // The first call brings 0 to the largest int; the second would overflow and has to leave the
  // balance there.
  Send("AddCoin", "2147483647");
  EXPECT_EQ(User().Coin(), 2147483647);
  Send("AddCash", "12");
  EXPECT_EQ(User().Cash(), 12);
  Send("AddCoin", "ten");
  EXPECT_EQ(User().Coin(), 2147483647) << "letters send 0";

  // Level 0 is refused, so the user's level is still 1 below.
  Send("JumpLevel", "0");
  Send("WalkSpeed", "0");
  Send("ChangeBody", "701");
  EXPECT_EQ(User().Level(), 1);
  Send("ChangeCamera", "7");
  EXPECT_EQ(GameEntry::Setting->GetInt("KEY_DEBUG_CAMERA"), 7);
  Send("ChangeScene", "0");
  EXPECT_FALSE(IsOpen(kToast)) << "the scene that is loaded";

  // Values outside a command's range bring up a toast with the accepted range. 705 and 7 lie just
  // one past their upper ends, which pins those bounds.
  for (const auto& [command, parameter, hint] :
       {std::tuple{"BeachScene", "5", "请参数输入:21115~21116"},
        std::tuple{"ChangeBody", "705", "请参数输入:701~704"},
        std::tuple{"ChangeScene", "7", "参数输入【1,6】"}}) {
    Send(command, parameter);
    EXPECT_THAT(Texts(kToast), ElementsAre(hint)) << command;
    // The toast has to be gone before the next command, or the next check could read the old hint.
    Do("until closed 10004 3");
  }
  EXPECT_TRUE(IsOpen(kDebug));
  // The refused BeachScene must not have stored its level.
  EXPECT_FALSE(GameEntry::Setting->Has("Test_Level"));

  Send("OpenForm", "10011");
  EXPECT_TRUE(IsOpen(UIFormType::RevokeDialog));
}

TEST_F(DebugDialogTest, TheStepButtonsAddToANumberAndSaturate) {
  // The field starts at 0, so +100 and -1 leave 99.
  Tap(kDebug, "stepp100");
  Tap(kDebug, "stepm1");
  EXPECT_EQ(Field(), "99");
  // 2147483600 + 100 passes the int limit by 53, so the field stops at the limit.
  Enter("2147483600");
  Tap(kDebug, "stepp100");
  EXPECT_EQ(Field(), "2147483647");
  // Text that is no number is left as typed, not replaced by 0 or 10.
  Enter("x1");
  Tap(kDebug, "stepp10");
  EXPECT_EQ(Field(), "x1");
}

TEST_F(DebugDialogTest, AStatusButtonFlipsItsStoredFlagAndItsLabel) {
  EXPECT_THAT(Texts(kDebug), Contains("Vip关闭中"));
  Tap(kDebug, "AD_ISVIP_FLAG");
  EXPECT_TRUE(GameEntry::Setting->GetBool("AD_ISVIP_FLAG"));
  EXPECT_THAT(Texts(kDebug), Contains("Vip开启中"));
  Tap(kDebug, "AD_SKIP_REWARDED_AD_FLAG");
  EXPECT_THAT(Texts(kDebug), Contains("跳过激励广告"));
  Tap(kDebug, "AD_ISVIP_FLAG");
  EXPECT_FALSE(GameEntry::Setting->GetBool("AD_ISVIP_FLAG"));
  // Switching the first flag off again must not touch the second, as the two are stored
  // separately.
  EXPECT_TRUE(GameEntry::Setting->GetBool("AD_SKIP_REWARDED_AD_FLAG"));
}

TEST_F(DebugDialogTest, AnOverrideIsSelectedAloneAndClearedBySelectingItAgain) {
  // Gathers the selected ones of this test's two buttons, so a result with a single name proves
  // that the other was deselected.
  const auto selected = [] {
    std::vector<std::string> names;
    const Ref<UGuiForm> form = UIExtension::GetUIForm(kDebug);
    for (int index = 0; index <= 1; ++index) {
      const std::string name = fmt::format("DIV_GATE_CLOTHES_{}", index);
      if (FindObject(form->Object(), name)->Get<DebugABTestButton>()->IsSelected()) {
        names.push_back(name);
      }
    }
    return names;
  };
  EXPECT_FALSE(FindTouchable(kDebug, "DIV_GATE_CLOTHES_1")) << "the panel starts hidden";
  Tap(kDebug, "abTestButton");
  EXPECT_THAT(selected(), IsEmpty());
  Tap(kDebug, "DIV_GATE_CLOTHES_1");
  EXPECT_TRUE(ABTestManager::GateClothes());
  // Choosing the other value replaces the first override; the two never stand together.
  Tap(kDebug, "DIV_GATE_CLOTHES_0");
  EXPECT_THAT(selected(), ElementsAre("DIV_GATE_CLOTHES_0"));
  EXPECT_EQ(ABTestManager::GetDebugABTEST(ABTestManager::DIV_GATE_CLOTHES), 0);
  Tap(kDebug, "DIV_GATE_CLOTHES_0");
  EXPECT_THAT(selected(), IsEmpty());
  // -1 means that no override is set, which differs from the override 0 checked just above.
  EXPECT_EQ(ABTestManager::GetDebugABTEST(ABTestManager::DIV_GATE_CLOTHES), -1);

  Tap(kDebug, "DIV_MODARA_NETWORK_2");
  // Closing and reopening drops the panel's own state, so a button still selected afterwards must
  // have got it from storage.
  UIExtension::CloseUIForm(kDebug);
  Open(kDebug);
  Tap(kDebug, "abTestButton");
  EXPECT_TRUE(FindObject(UIExtension::GetUIForm(kDebug)->Object(), "DIV_MODARA_NETWORK_2")
                  ->Get<DebugABTestButton>()
                  ->IsSelected())
      << "the panel is built afresh from the stored overrides";
  EXPECT_EQ(ABTestManager::GetValue(ABTestManager::DIV_MODARA_NETWORK), 2);
}

TEST_F(DebugDialogTest, TheOverlayCountsTheFrames) {
  Do("wait 1");
  std::vector<std::string> counts;
  for (const std::string& text : Texts(kDebug)) {
    if (text.starts_with("FPS:")) counts.push_back(text);
  }
  ASSERT_EQ(counts.size(), 1u);
  // Skips the four characters of "FPS:" and parses the number after them.
  EXPECT_GT(std::stoi(counts[0].substr(4)), 0);
}

TEST_F(ScreensTest, FiveQuickTapsOpenTheHiddenFormForASecond) {
  Start();
  // Four taps are one short of opening the form, so the check after the wait must find it closed.
  for (int tap = 1; tap <= 4; ++tap) TessaryBackDoorUI::OnQuickClick();
  Do("wait 0.3");
  EXPECT_FALSE(IsOpen(UIFormType::TessaryBackDoor));
  TessaryBackDoorUI::OnQuickClick();
  Do("wait 0.3");
  EXPECT_TRUE(IsOpen(UIFormType::TessaryBackDoor));
  // With the 0.3 seconds above, 1.1 have passed since the form was asked for, enough for it to
  // close by itself.
  Do("wait 0.8");
  EXPECT_FALSE(IsOpen(UIFormType::TessaryBackDoor));

  TessaryBackDoorUI::OnQuickClick();
  EXPECT_EQ(TessaryBackDoorUI::currentTimes, 1) << "a sixth tap begins again";
  // The tap state is static and set by hand here: four taps counted, the first 1501 ms ago. A
  // fifth in time would open the form, but this one comes too late. No frames run between reading
  // now and tapping, because the last check needs both to see the same stamp.
  const int64_t now = TimeUtils::NowTimeStampMills();
  TessaryBackDoorUI::beginClickstamp = now - 1501;
  TessaryBackDoorUI::currentTimes = 4;
  TessaryBackDoorUI::OnQuickClick();
  EXPECT_EQ(TessaryBackDoorUI::currentTimes, 1) << "a late tap is the first of a new series";
  EXPECT_EQ(TessaryBackDoorUI::beginClickstamp, now);
}

TEST(ShellInterfaceTest, TakesOnlyTheDashedPairsAfterTheMethodName) {
  // Pairs before the method name do not count, so early is dropped, as are the single dash and the
  // bare word. A value keeps whatever follows its first equals sign, hence a=b, and a name without
  // a value becomes true.
  const std::vector<std::string> arguments = {
      "--early=1", "ShellInterface.Build", "--out=a=b", "-single", "loose", "--clean"};
  EXPECT_THAT(ShellInterface::GetArgs("ShellInterface.Build", arguments),
              ElementsAre(Pair("clean", "true"), Pair("out", "a=b")));
  // If the method name does not occur, no argument belongs to it and the result is empty.
  EXPECT_THAT(ShellInterface::GetArgs("Other", arguments), IsEmpty());
  const std::vector<std::string> twice = {"Build", "--a=1", "--a=2"};
  // A name given twice is an error; neither value wins silently.
  EXPECT_THROW(ShellInterface::GetArgs("Build", twice), std::invalid_argument);
}

}  // namespace
}  // namespace modara
