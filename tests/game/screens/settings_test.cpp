/*
 * Tests the settings screen and the dialogs near it: the sound switches, the links, the recommend
 * switch and the network check. What is stored is tested by playing an earlier run, ending it and
 * starting again on the same data, so a choice has to survive the restart. Sound is judged by the
 * loudest sample of the mix rather than by the switches alone, and links by the calls recorded in
 * the host's journal. Reading that journal empties it, so several tests read it once beforehand
 * just to discard old entries.
 */
#include "screens/settings/setting_dialog.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "bridge/ads/ad_manager.h"
#include "bridge/ads/ads_tu_key.h"
#include "bridge/services/remote_config_manager.h"
#include "engine/audio/mixer.h"
#include "engine/base/files.h"
#include "engine/platform/device.h"
#include "engine/ui/controls/toggle.h"
#include "foundation/data/proxies/user_proxy.h"
#include "foundation/game_entry.h"
#include "foundation/resources/sound_extension.h"
#include "foundation/ui/ui_extension.h"
#include "framework/settings/setting_service.h"
#include "game/screens/screens_test.h"
#include "screens/settings/check_netwalk_dialog.h"

namespace modara {
namespace {

using playtest::FindTouchable;
using playtest::IsOpen;
using testing::ElementsAre;
using testing::Not;

constexpr int kSettings = UIFormType::SettingUI;
// Lies well above the silence limit, so a level between the two satisfies neither a test for sound
// nor one for silence.
constexpr float kAudible = 0.02f;
/// The mixer dithers, so silence is not quite 0.
constexpr float kSilent = 0.001f;

// The settings must be open and hold a toggle of that name.
bool SwitchIsOn(std::string_view name) {
  const Ref<SettingDialog> form = UIExtension::GetUIForm<SettingDialog>(kSettings);
  return FindObject(form->Object(), name)->Get<Toggle>()->IsOn();
}

TEST_F(ScreensTest, TheSwitchesSilenceTheMixAlsoAfterAnAdAndAfterARestart) {
  const auto openSettings = [this] {
    Tap(UIFormType::UIMainForm, "btnSetting");
    Until([] { return IsOpen(kSettings); }, 2, "the settings");
    Do("wait 0.4");
  };
  // The switches are turned off in this run, and the run after it must find them off without
  // touching them.
  InEarlierRun([&] {
    EnterAtLevel(3);
    EXPECT_GT(Listen(1.5), kAudible) << "the runner scene's music";
    openSettings();
    EXPECT_TRUE(SwitchIsOn("soundToggle"));
    Tap(kSettings, "soundToggle");
    Tap(kSettings, "musicToggle");
    EXPECT_LT(Listen(1.5), kSilent);
    // Two switches were tapped, yet three stored flags have to be set.
    for (const char* key : {"Setting.SoundMuted", "Setting.UISoundMuted", "Setting.MusicMuted"}) {
      EXPECT_TRUE(GameEntry::Setting->GetBool(key)) << key;
    }

    bool closed = false;
    AdManager::Instance().showInterstitialAD(AdsTuKey::kindra_level_finish_get_F,
                                             [&closed](const std::string&) { closed = true; });
    // Waits for the callback before listening, so the silence is measured after the ad has ended.
    // It also keeps the captured local alive until it is written.
    Until([&closed] { return closed; }, 5, "the interstitial to close");
    EXPECT_LT(Listen(1.5), kSilent);
  });

  EnterAtLevel(3);
  EXPECT_LT(Listen(1.5), kSilent);
  openSettings();
  EXPECT_FALSE(SwitchIsOn("soundToggle"));
  EXPECT_FALSE(SwitchIsOn("musicToggle"));
  Tap(kSettings, "musicToggle");
  // The sound switch is still off, so what is heard here is the music alone.
  EXPECT_GT(Listen(1.5), kAudible);
  EXPECT_FALSE(GameEntry::Setting->GetBool("Setting.MusicMuted"));
}

/// Undoes the percent escapes of a link.
std::string Unescape(std::string_view link) {
  std::string text;
  for (size_t i = 0; i < link.size(); ++i) {
    // An escape needs two characters after the sign, so a "%" nearer to the end is copied as it
    // is. In "a%40b" the sign is at 1, "40" is read as hexadecimal and gives "@", and i moves on
    // to 3, from where the loop reaches "b". Two characters that are not hexadecimal would make
    // stoi throw.
    if (link[i] == '%' && i + 2 < link.size()) {
      text += static_cast<char>(std::stoi(std::string(link.substr(i + 1, 2)), nullptr, 16));
      i += 2;
    } else {
      text += link[i];
    }
  }
  return text;
}

TEST_F(ScreensTest, TheLinksGoToTheMailProgramAndThePolicyPagesAndIntoNoLog) {
  options.game.host.named["supportMail"] = "help+modara@example.com";
  options.game.host.named["webSite"] = "https://example.com";
  // Capturing begins before the launch and ends after Quit, so the whole run's output is searched.
  testing::internal::CaptureStderr();
  Start();
  Open(kSettings);
  // Called only to empty the journal; the result is dropped.
  Calls("openUrl");
  Tap(kSettings, "contactUsButton");
  Tap(kSettings, "ppButton");
  Tap(kSettings, "eulaButton");
  Do("wait 0.2");
  const std::vector<JournalEntry> links = Calls("openUrl");
  ASSERT_EQ(links.size(), 3u);

  const std::string mail = links[0].args.At(0).As<std::string>();
  EXPECT_THAT(mail, testing::StartsWith("mailto:help%2Bmodara%40example.com?subject="));
  // A bare plus could be read as a space by the mail program, so it has to be escaped like spaces
  // and line breaks. This looks at the raw link, as the comparison below would not tell the
  // difference.
  EXPECT_THAT(mail, Not(testing::ContainsRegex("[ +\r\n]")));
  EXPECT_EQ(Unescape(mail),
            "mailto:help+modara@example.com?subject=【绮衣纪】反馈邮件&body="
            "为了方便客服人员帮您尽快定位问题，请保留以下内容\r\n"
            "- ID：nekot-tset\r\n"
            "- appname：com.modara.game\r\n"
            "- 应用名：绮衣纪\r\n"
            "- 手机型号：" +
                Device::Facts().name + "\r\n- 手机系统：" + Device::Facts().operatingSystem +
                "\r\n- 客户端版本号：v" + Device::Facts().appVersion +
                "\r\n- channel_code：desktop\r\n- 激活时间：2024-01-01");
  EXPECT_EQ(links[1].args.At(0).As<std::string>(),
            "https://example.com/modara/privacy_policy_20220106.html");
  EXPECT_EQ(links[2].args.At(0).As<std::string>(),
            "https://example.com/modara/user_agreement_20220106.html");
  // The game ends before the search, so that what it prints and writes on its way out is covered
  // as well.
  Quit();
  EXPECT_THAT(testing::internal::GetCapturedStderr(), Not(testing::HasSubstr("mailto")));
  for (const auto& file : std::filesystem::recursive_directory_iterator(options.game.dataFolder)) {
    if (file.is_regular_file()) {
      EXPECT_THAT(ReadFile(file.path()), Not(testing::HasSubstr("mailto"))) << file.path();
    }
  }
}

TEST_F(ScreensTest, TheRecommendSwitchAndTheSettingsButtonsKeepTheirChoices) {
  InEarlierRun([this] {
    Start();
    Open(kSettings);
    EXPECT_FALSE(FindTouchable(kSettings, "debugButton")) << "the game never shows it";
    Tap(kSettings, "rdBtnOpen");
    EXPECT_TRUE(FindTouchable(kSettings, "rdBtnClose"));
    Tap(kSettings, "rdBtnClose");
    // Three taps leave the switch open; this last state is the one expected in the file and in the
    // next run.
    Tap(kSettings, "rdBtnOpen");
  });
  // Read between the two runs, so it shows what the first one left on disk.
  const Json prefs = Json::parse(ReadFile(options.game.dataFolder + "/prefs.json"));
  EXPECT_EQ(prefs["recommendBtnOpen"], -1);

  Start();
  Open(kSettings);
  EXPECT_TRUE(FindTouchable(kSettings, "rdBtnClose"));
  Calls("");
  Tap(kSettings, "restoreButton");
  Do("wait 0.1");
  EXPECT_EQ(Calls("startActivity").size(), 1u) << "the app's page in the system settings";
  Tap(kSettings, "clothesDebugButton");
  Until([] { return IsOpen(UIFormType::ClearUserData); }, 2, "the clear-data dialog");
  Do("wait 0.4");
  Tap(UIFormType::ClearUserData, "btnClose");
  Tap(kSettings, "closeButton");
  Do("wait 0.2");
  EXPECT_FALSE(IsOpen(kSettings));
}

TEST_F(ScreensTest, TheNetworkCheckAsksFromLevelThreeWhileOffline) {
  Start();
  // Events are dropped after the level is set and before the check, so a later TakeEvents sees
  // only what the latest check recorded.
  const auto checkAt = [this](int level) {
    ProxyManager::UserProxy()->SetLevel(level);
    TakeEvents();
    CheckNetwalkDialog::CheckNetwork();
    Do("wait 0.3");
    return IsOpen(UIFormType::CheckNetwork);
  };
  // Each refusal lacks one condition: here the level is high enough but the network is there, and
  // below the network is gone but the level is 2.
  EXPECT_FALSE(checkAt(3)) << "online";
  Do("set network false");
  EXPECT_FALSE(checkAt(2));
  EXPECT_TRUE(checkAt(3));
  EXPECT_THAT(TakeEvents(), ElementsAre("no_network action=show level=3"));
  Tap(UIFormType::CheckNetwork, "btnTry");
  Do("wait 0.1");
  EXPECT_FALSE(IsOpen(UIFormType::CheckNetwork));
  EXPECT_THAT(TakeEvents(), ElementsAre("no_network action=click level=3"));

  Open(UIFormType::RevokeDialog);
  Tap(UIFormType::RevokeDialog, "closeButton");
  Do("wait 0.1");
  EXPECT_FALSE(IsOpen(UIFormType::RevokeDialog));
}

}  // namespace
}  // namespace modara
