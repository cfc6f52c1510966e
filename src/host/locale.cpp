/*
 * Turns a locale name into the name of a game language. The part before the first separator picks
 * the language from a table, except for Chinese, where the parts after it decide between two
 * scripts. The environment is read by a separate function, so the mapping depends on its argument
 * alone.
 */
#include "host/locale.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>

namespace modara::host {
namespace {

constexpr std::string_view kFallback = "English";

struct Known {
  std::string_view code;
  std::string_view language;
};

/// By ISO 639 code; Chinese goes by its region or script, below.
constexpr std::array<Known, 10> kLanguages = {{{"en", "English"},
                                               {"ja", "Japanese"},
                                               {"de", "German"},
                                               {"pt", "PortuguesePortugal"},
                                               {"es", "Spanish"},
                                               {"id", "Indonesian"},
                                               {"ru", "Russian"},
                                               {"th", "Thai"},
                                               {"ko", "Korean"},
                                               {"fr", "French"}}};

/// Where Chinese is written in its traditional characters.
constexpr std::array<std::string_view, 4> kTraditionalChinese = {"tw", "hk", "mo", "hant"};

// Takes each character as `unsigned char`, because `std::tolower` is undefined for negative values
// other than EOF.
std::string Lower(std::string_view text) {
  std::string lower(text);
  std::ranges::transform(lower, lower.begin(),
                         [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

}  // namespace

// "de_DE.UTF-8" is cut to "de_DE", its code is "de", and the result is "German". An empty locale,
// or an unknown one such as "C", gives the fallback.
std::string LanguageOfLocale(std::string_view locale) {
  // language[_territory][.codeset][@modifier]; BCP 47's hyphen is taken too.
  locale = locale.substr(0, locale.find_first_of(".@"));
  // Without a separator this is `npos`: the code is then the whole text, and the loop for Chinese
  // doesn't run.
  const size_t split = locale.find_first_of("_-");
  const std::string code = Lower(locale.substr(0, split));
  if (code == "zh") {
    // The rest holds a region, a script or both, as in "zh_TW" or "zh-Hant-HK".
    bool traditional = false;
    // For "zh-Hant-HK", `at` is 2 and then 7, giving "hant" and "hk"; one match is enough. At the
    // last part `next` is `npos`, and `substr` clips the oversized length to the end.
    for (size_t at = split; at != std::string_view::npos;) {
      const size_t next = locale.find_first_of("_-", at + 1);
      const std::string part = Lower(locale.substr(at + 1, next - at - 1));
      traditional =
          traditional || std::ranges::find(kTraditionalChinese, part) != kTraditionalChinese.end();
      at = next;
    }
    return traditional ? "ChineseTraditional" : "ChineseSimplified";
  }
  const auto* known = std::ranges::find(kLanguages, code, &Known::code);
  return std::string(known == kLanguages.end() ? kFallback : known->language);
}

std::string EnvironmentLocale() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    // A variable that is set but empty counts as unset: with an empty `LC_ALL` and no
    // `LC_MESSAGES`, `LANG` decides.
    if (value && *value) return value;
  }
  return {};
}

}  // namespace modara::host
