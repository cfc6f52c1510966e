#pragma once

#include "engine/base/enum_names.h"

namespace modara {

/// The languages that a device may report. The game has texts for some of them.
enum class Language {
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

}  // namespace modara
