/*
 * Checks how a POSIX locale becomes one of the game's languages, which environment variable
 * supplies that locale, and how it yields to an explicit setting. The first two tests call the
 * host's functions directly; the last one goes through a started host to what the device reports.
 */
#include "host/locale.h"

#include <gmock/gmock.h>

#include "engine/platform/device.h"
#include "framework/localization/language.h"
#include "host/host.h"
#include "support/engine_test.h"

namespace modara {
namespace {

TEST(LocaleTest, NamesTheGameLanguageOfEachLocale) {
  // Encoding and modifier are ignored, as is the case of the letters, and a hyphen serves as well
  // as an underscore. The region matters for Chinese, where `zh_TW` is traditional and `zh_SG`
  // simplified. A locale without a language in the game, such as `it_IT`, gives English.
  const struct {
    const char* locale;
    const char* language;
  } cases[] = {
      {"de_DE.UTF-8", "German"},
      {"fr", "French"},
      {"ja_JP.eucJP", "Japanese"},
      {"pt_BR.UTF-8", "PortuguesePortugal"},
      {"ES_es", "Spanish"},
      {"ru_RU.KOI8-R@euro", "Russian"},
      {"zh_CN.UTF-8", "ChineseSimplified"},
      {"zh_SG", "ChineseSimplified"},
      {"zh", "ChineseSimplified"},
      {"zh_TW.Big5", "ChineseTraditional"},
      {"zh-Hant-HK", "ChineseTraditional"},
      {"en_GB.UTF-8", "English"},
      {"C", "English"},
      {"C.UTF-8", "English"},
      {"POSIX", "English"},
      {"", "English"},
      {"it_IT.UTF-8", "English"},
      {"de_DE@euro", "German"},
  };
  for (const auto& [locale, language] : cases) {
    const std::string named = host::LanguageOfLocale(locale);
    EXPECT_EQ(named, language) << locale;
    // Ties the names to the game's own enum, so a renamed language fails here.
    EXPECT_TRUE(EnumFromName<Language>(named)) << named << " is no language of the game";
  }
}

TEST(LocaleTest, TheEnvironmentIsReadInTheOrdinaryOrder) {
  const struct {
    const char *all, *messages, *lang, *expected;
  } cases[] = {
      {"fr_FR", "de_DE", "ja_JP", "fr_FR"},
      {"", "de_DE", "ja_JP", "de_DE"},
      {nullptr, nullptr, "ja_JP", "ja_JP"},
      {nullptr, nullptr, nullptr, ""},
  };
  for (const auto& [all, messages, lang, expected] : cases) {
    const auto put = [](const char* name, const char* value) {
      // `setenv` needs a string, so null stands for removing the variable. All three are put in
      // each case, which leaves nothing over from the one before.
      if (value) {
        setenv(name, value, 1);
      } else {
        unsetenv(name);
      }
    };
    put("LC_ALL", all);
    put("LC_MESSAGES", messages);
    put("LANG", lang);
    EXPECT_EQ(host::EnvironmentLocale(), expected);
  }
}

class HostLocaleTest : public EngineTest {};

TEST_F(HostLocaleTest, TheLocaleIsTheDefaultThatASettingOverrides) {
  Host& host = Host::Start({}, {.lockstep = true, .locale = "de_AT.UTF-8"});
  EXPECT_EQ(Device::Facts().language, "German");
  host.Set("language", JsonView::Parse(R"("Korean")", "set"));
  EXPECT_EQ(Device::Facts().language, "Korean");
  // Null falls back to the locale's German, not to English.
  host.Set("language", JsonView::Parse("null", "set"));
  EXPECT_EQ(Device::Facts().language, "German");
}

}  // namespace
}  // namespace modara
