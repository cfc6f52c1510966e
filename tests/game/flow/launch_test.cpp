/*
 * Plays the start of the game through its launch page, from the agreement and login to the loading
 * bar and the first level. Options and stored settings are put in place before Launch, then taps
 * and commands move the simulated game on. The results are read from events, visible texts and
 * calls to the host. TakeEvents also empties its list, so each check sees only what came since the
 * one before.
 */
#include <filesystem>

#include "engine/base/files.h"
#include "engine/base/time.h"
#include "foundation/ui/ui_form_type.h"
#include "game/support/game_test.h"
#include "runner/pools/prefab_pool_manager.h"

namespace modara {
namespace {

using playtest::FindTouchable;
using playtest::IsOpen;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kPage = UIFormType::LaunchUI;

class LaunchTest : public GameTest {
 protected:
  void AgreeAndPressEnter() {
    Tap(kPage, "btnOK");
    Tap(kPage, "OnPlayButton");
  }

  // Leaves a stored login behind, so that the next Launch in the test meets a returning player.
  void LogInEarlier() {
    InEarlierRun([this] {
      Launch();
      AgreeAndPressEnter();
      Do("wait 1");
    });
  }
};

TEST_F(LaunchTest, ANewPlayerAgreesLogsInAndWaitsForTheBar) {
  Launch();
  Do("until open 10003 0.2\n wait 1");
  EXPECT_FALSE(FindTouchable(kPage, "OnPlayButton")) << "the agreement covers it";
  AgreeAndPressEnter();
  // Stops just before the bar is full: loading has begun but not finished, and the page closes
  // within the next 0.3 seconds. The prefab pools must be filled by then.
  Do("wait 3.9");
  EXPECT_TRUE(PrefabPoolManager::Instance->IsFilled());
  EXPECT_THAT(TakeEvents(), ElementsAre("OnEnterLoginScene", "LoginViewShowEnterButton",
                                        "launch_page_show entry=1", "LoginViewClickEnterButton",
                                        "OnLoginSuccess", "LoginViewBeginLoading"));
  Do("until closed 10003 0.3");
  EXPECT_THAT(
      TakeEvents(),
      ElementsAre("LoginViewFinishLoading", HasSubstr("home_page_show level=1"), "achieved_level_1",
                  "enter_level level=1", HasSubstr("OnLoginViewHide usedTime=")));
}

TEST_F(LaunchTest, AStoredLoginStartsTheBarAndStillStartsEveryService) {
  LogInEarlier();
  Launch();
  Do("wait 1");
  EXPECT_FALSE(FindTouchable(kPage, "btnOK"));

  std::vector<std::string> steps;
  for (const JournalEntry& call : Player().GetHost().TakeJournal())
    steps.push_back(call.method + call.args.Dump());
  auto step = steps.begin();
  // Each search goes on from the last match, so these calls must come in this order, though others
  // may lie between them. One journal entry can satisfy two neighbouring texts, since the search
  // starts at the match itself.
  for (const char* expected : {R"("entry":"2")", "WRITE_EXTERNAL_STORAGE", "READ_EXTERNAL_STORAGE",
                               "ACCESS_FINE_LOCATION", "ACCESS_COARSE_LOCATION", "Privacy",
                               "cache_tu_configure", "ExceptionHandler", "LoginViewBeginLoading"}) {
    step = std::find_if(step, steps.end(), testing::Matches(HasSubstr(expected)));
    ASSERT_NE(step, steps.end()) << expected << " in " << testing::PrintToString(steps);
  }
  Do("until closed 10003 3.3");
}

TEST_F(LaunchTest, WithNoNetworkOrAFailedLoginThePageWaitsForAnotherTry) {
  // With both switched off, the network fails first. Once it is back, the login failure shows by
  // itself.
  options.game.host.network = false;
  options.game.host.login = false;
  Launch();
  AgreeAndPressEnter();
  Do("until open 10004 1\n wait 0.5");
  EXPECT_THAT(Texts(UIFormType::GlobalToast), ElementsAre("网络异常，请检查您的网络连接"));

  Do("set network true");
  Tap(kPage, "OnPlayButton");
  // Long enough for a bar to have started if the failed login had been let through.
  Do("wait 6");
  EXPECT_THAT(TakeEvents(), testing::Not(Contains("LoginViewBeginLoading")));

  Do("set login true");
  // This form is open after the failed login and is confirmed before the play button is pressed
  // again.
  Tap(UIFormType::AntiAddict, "ButtonOK");
  Tap(kPage, "OnPlayButton");
  Do("until closed 10003 5");
}

TEST_F(LaunchTest, ADamagedTableIsNamedAndThePageStaysWithItsBarFull) {
  namespace fs = std::filesystem;
  const std::string assets = scratch / "assets";
  // Only a copy in the scratch folder is damaged, as other tests read the original assets.
  fs::copy(options.game.assetsFolder, assets, fs::copy_options::recursive);
  const std::string table = assets + "/DataTables/Item.bytes";
  const std::string half = ReadFile(table).substr(0, fs::file_size(table) / 2);
  WriteFile(table, half);
  options.game.assetsFolder = assets;

  // Capturing starts before Launch so that the message is caught whenever the table is read.
  testing::internal::CaptureStderr();
  Launch();
  AgreeAndPressEnter();
  Do("wait 10");
  EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("Item.bytes"));
  // The bar runs to its end in spite of the broken table, but the page must not close.
  EXPECT_THAT(TakeEvents(), Contains("LoginViewFinishLoading"));
  EXPECT_TRUE(IsOpen(kPage));
}

// One start of the game: the device's language, the stored settings as JSON, and the slogan the
// page should then show.
struct LanguageCase {
  const char* device;
  const char* stored;
  const char* slogan;
};

class LaunchLanguageTest : public GameTest, public testing::WithParamInterface<LanguageCase> {};

TEST_P(LaunchLanguageTest, TheStoredLanguageBeatsTheDevicesAndEnglishStandsIn) {
  options.game.host.language = GetParam().device;
  StoreSettings(GetParam().stored);
  Launch();
  Do("wait 1");
  EXPECT_THAT(Texts(kPage), Contains(GetParam().slogan));
}

// A stored language wins over the device's. An unknown stored one leads to English, not back to
// the device's German, and so does a device language that isn't offered.
INSTANTIATE_TEST_SUITE_P(
    Languages, LaunchLanguageTest,
    testing::Values(LanguageCase{"German", "{}", "Style dich & lauf!"},
                    LanguageCase{"German", R"({"Setting.Language": "Spanish"})",
                                 "¡Vístete y desfila!"},
                    LanguageCase{"German", R"({"Setting.Language": "Elvish"})", "Dress up & run!"},
                    LanguageCase{"ChineseSimplified", "{}", "Dress up & run!"}),
    [](const auto& info) { return std::to_string(info.index); });

}  // namespace
}  // namespace modara
