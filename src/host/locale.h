#pragma once

#include <string>
#include <string_view>

namespace modara::host {

/// The game's enumeration name for the language of a POSIX locale, such as "German" for
/// "de_DE.UTF-8" or "ChineseTraditional" for "zh_TW". "C", "POSIX", an empty locale and a language
/// that the game has no name for give "English".
std::string LanguageOfLocale(std::string_view locale);

/// The locale that the user reads messages in, as the environment sets it: LC_ALL, then
/// LC_MESSAGES, then LANG, the first that is set and not empty. Empty when none is.
std::string EnvironmentLocale();

}  // namespace modara::host
