/*
 * Plays the phone's part towards the store's login and instructions, and the player's part towards
 * the launch panels. An instruction is a text of fields parted by semicolons, whose first field is
 * its kind: 1 shows a notice, 2 shows one and then logs out, 3 opens a web address. It reaches the
 * wrapper through the host or by a direct call, and the answers to the phone are read from the
 * journal. Login state outlives a single call, so the order of steps within a test matters.
 */
#include "bridge/services/store/launch_panels.h"
#include "bridge/services/store/ysdk_game.h"
#include "bridge/support/bridge_test.h"
#include "engine/base/files.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/ui/text.h"
#include "foundation/ui/ui_extension.h"
#include "foundation/ui/ui_root.h"

namespace modara {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class StoreTest : public BridgeTest {
 protected:
  StoreTest() { YSDKGame::Init(); }

  std::vector<bool> LogIn() {
    std::vector<bool> answers;
    YSDKGame::Login([&answers](bool success) { answers.push_back(success); });
    RunSeconds(1);
    return answers;
  }

  void Instruct(const std::string& message) {
    host->Send("YSDKWrapper", "OnExecuteInstruction_A2U", message);
    RunSeconds(1);
  }

  Lines TakeStoreCalls() {
    return TakeCalls(
        {"loginYSDK_U2A", "logoutYSDK_U2A", "onExecuteInstructionFinish_U2A", "openUrl"});
  }

  static bool NoticeShows() { return UIExtension::HasUIForm(UIFormType::AntiAddict); }
  static std::string NoticeText() { return Scenes::Find("txtContent")->Get<Text>()->GetText(); }

  SceneObject& ShowPanel(const std::string& name) {
    // Half a second lets an opening animation finish before the test taps or measures anything.
    SceneObject& panel =
        Instantiate(Templates::Load("Prefabs/UI/Launch/" + name), UIRoot::Instance()->Object());
    RunSeconds(0.5);
    return panel;
  }
};

TEST_F(StoreTest, AFailedLoginShowsTheNoticeAndAGoodOneIsRemembered) {
  SetHost("login", "false");
  EXPECT_THAT(LogIn(), ElementsAre(false));
  EXPECT_THAT(NoticeText(), HasSubstr("实名认证"));
  SetHost("login", "true");
  EXPECT_THAT(LogIn(), ElementsAre(true));
  EXPECT_THAT(LogIn(), ElementsAre(true));
  // Three logins but two requests: the failed one is asked again, and after the good one the
  // answer comes from memory.
  EXPECT_THAT(TakeStoreCalls(), ElementsAre("loginYSDK_U2A[]", "loginYSDK_U2A[]"));
}

TEST_F(StoreTest, OnlyTheWordTrueLogsIn) {
  // Spaces and case do not matter, but "1" is no yes. The accepted word comes last because a
  // remembered login would answer the next Login without the phone.
  for (const auto& [message, success] : {std::pair("", false), {"1", false}, {" TRUE ", true}}) {
    std::optional<bool> answer;
    YSDKGame::Login([&answer](bool ok) { answer = ok; });
    YSDKWrapper::Instance().OnLoginResultNotify_A2U(message);
    EXPECT_EQ(answer, success) << message;
    EXPECT_EQ(YSDKWrapper::HasLogin(), success);
  }
}

TEST_F(StoreTest, ALogoutWaitsForTheNoticeToCloseWhateverComesMeanwhile) {
  LogIn();
  Instruct("2;Time is up;Come back tomorrow;dropped");
  EXPECT_EQ(NoticeText(), "Come back tomorrow");
  // A second notice arrives while the logout is pending, so it now takes two taps on OK. The first
  // reports a finish and must neither log out nor quit.
  Instruct("1;Tip;Rest your eyes");
  Tap("ButtonOK");
  EXPECT_THAT(TakeStoreCalls(), ElementsAre("loginYSDK_U2A[]", "onExecuteInstructionFinish_U2A[]"));
  EXPECT_FALSE(engine->IsQuitRequested());

  Tap("ButtonOK");
  EXPECT_THAT(TakeStoreCalls(),
              ElementsAre("onExecuteInstructionFinish_U2A[]", "logoutYSDK_U2A[]"));
  EXPECT_TRUE(engine->IsQuitRequested());
}

TEST_F(StoreTest, ALogoutIsOnTheDiskBeforeTheQuit) {
  LogIn();
  // Shows that the login did reach the disk; without this, the key's absence below would prove
  // nothing.
  ASSERT_THAT(ReadFile(scratch / "data/prefs.json"), HasSubstr("YSDKLoginKey"));
  // Called directly and checked with no frame in between, so the preferences must be written
  // before the call returns. The 1 in the second field asks for the logout; the cases with 0 in
  // the next test open an address and stay logged in.
  YSDKWrapper::Instance().OnExecuteInstruction_A2U("3;1;https://example.test/");
  EXPECT_TRUE(engine->IsQuitRequested());
  EXPECT_THAT(ReadFile(scratch / "data/prefs.json"), Not(HasSubstr("YSDKLoginKey")));
}

TEST_F(StoreTest, OnlyWebAddressesOpenAndMalformedInstructionsDoNothing) {
  const std::string finish = "onExecuteInstructionFinish_U2A[]";
  // An address that is not a web one is not opened, yet its instruction is still reported as
  // finished. Too few fields, a kind that is no number or an unknown kind get no report at all.
  // The $(x) has to arrive unchanged, and its bracket before a quote is why that raw string needs
  // a delimiter.
  const std::pair<const char*, Lines> cases[] = {
      {"3;0;https://example.test/$(x)", {R"x(openUrl["https://example.test/$(x)"])x", finish}},
      {"3;0;file:///etc/passwd", {finish}},
      {"3;0;mailto:a@example.test", {finish}},
      {"3;0;--help", {finish}},
      {"1;two fields", {}},
      {"x;title;text", {}},
      {"9;title;text", {}},
  };
  for (const auto& [message, calls] : cases) {
    Instruct(message);
    EXPECT_EQ(TakeStoreCalls(), calls) << message;
    EXPECT_FALSE(NoticeShows() || engine->IsQuitRequested());
  }
}

TEST_F(StoreTest, TheAgreementPanelAgreesOrQuits) {
  SceneObject& panel = ShowPanel("PnlLaunchAgreement");
  int agreed = 0;
  panel.Get<PnlLaunchAgreement>()->mAgreeCallback.Listen(panel, [&agreed] { ++agreed; });
  Tap("btnOK");
  EXPECT_EQ(agreed, 1);
  EXPECT_FALSE(panel.IsActive() || engine->IsQuitRequested());

  // Agreeing has hidden the panel, so it must be shown again before its other button can be
  // tapped.
  panel.SetActive(true);
  Tap("btnClose");
  EXPECT_TRUE(engine->IsQuitRequested());
}

TEST_F(StoreTest, TheAgeTipPopsInEachTimeItIsShown) {
  SceneObject& panel = ShowPanel("PnlAgeTip");
  Tap("btnClose");
  EXPECT_FALSE(panel.IsActive());
  panel.SetActive(true);
  // Checked before any frame runs: showing the panel must itself set the small scale, or the first
  // frame would flash at full size.
  EXPECT_EQ(panel.Find("tsAnim")->LocalScale(), Vec3(0.8f));
  RunSeconds(0.3);
  EXPECT_EQ(panel.Find("tsAnim")->LocalScale(), Vec3(1));
}

}  // namespace
}  // namespace modara
