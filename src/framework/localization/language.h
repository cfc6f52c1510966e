/*
 * Lists the languages and maps each to two spellings: its full name, by which the localization
 * service recognises the device's report, and a short tag for the text system. A device that
 * reports "ChineseSimplified" thus ends up with the tag "zh-Hans". A new language needs an
 * enumerator, a row in the name table and a case in the tag switch.
 */
#pragma once

#include "engine/base/enum_names.h"

namespace modara {

/// The languages that a device may report. The game has texts for some of them.
enum class Language {
  // Comes first and so has the value zero, which makes it what a value-initialised Language holds.
  // The localization service reads it as no choice made.
  Unspecified,
  English,
  Japanese,
  German,
  PortuguesePortugal,
  Spanish,
  Indonesian,
  Russian,
  Thai,
  Korean,
  French,
  ChineseSimplified,
  ChineseTraditional,
};

// The parameter has no name because just its type counts: it picks this overload among those for
// other enums.
constexpr auto NamesOf(Language) {
  return std::to_array<EnumName<Language>>({{Language::Unspecified, "Unspecified"},
                                            {Language::English, "English"},
                                            {Language::Japanese, "Japanese"},
                                            {Language::German, "German"},
                                            {Language::PortuguesePortugal, "PortuguesePortugal"},
                                            {Language::Spanish, "Spanish"},
                                            {Language::Indonesian, "Indonesian"},
                                            {Language::Russian, "Russian"},
                                            {Language::Thai, "Thai"},
                                            {Language::Korean, "Korean"},
                                            {Language::French, "French"},
                                            {Language::ChineseSimplified, "ChineseSimplified"},
                                            {Language::ChineseTraditional, "ChineseTraditional"}});
}

/// The language's short tag, as text sources and the text system spell it.
constexpr std::string_view TagOf(Language language) {
  // There is no default label, so a compiler that checks switches over enums can warn when a new
  // language has no case.
  switch (language) {
    case Language::English: return "en";
    case Language::Japanese: return "ja";
    case Language::German: return "de";
    case Language::PortuguesePortugal: return "pt";
    case Language::Spanish: return "es";
    case Language::Indonesian: return "id";
    case Language::Russian: return "ru";
    case Language::Thai: return "th";
    case Language::Korean: return "ko";
    case Language::French: return "fr";
    // The two Chinese entries differ by script, which a bare "zh" would not tell.
    case Language::ChineseSimplified: return "zh-Hans";
    case Language::ChineseTraditional: return "zh-Hant";
    case Language::Unspecified: break;
  }
  // The standard tag for an undetermined language.
  return "und";
}

}  // namespace modara
