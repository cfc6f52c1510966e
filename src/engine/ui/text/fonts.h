#pragma once

#include <string>
#include <string_view>

#include "engine/base/enum_names.h"

namespace modara {

/// The weights of the UI's typeface, lightest first.
enum class FontWeight { Medium, Bold, ExtraBold, Black };

constexpr auto NamesOf(FontWeight) {
  return std::to_array<EnumName<FontWeight>>({{FontWeight::Medium, "medium"},
                                              {FontWeight::Bold, "bold"},
                                              {FontWeight::ExtraBold, "extraBold"},
                                              {FontWeight::Black, "black"}});
}

/// Tells the text system which language is on screen, as a tag such as "en", "ja" or "zh-Hans".
/// Chinese gets its own forms of the characters that it shares with Japanese. Labels that are
/// already laid out keep their glyphs until their text changes.
void SetTextLanguage(std::string_view tag);

/// The characters of `text` (UTF-8) that no font can draw, each once; empty when all is well.
std::string MissingGlyphs(std::string_view text, FontWeight weight = FontWeight::Black);

}  // namespace modara
