#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"

namespace modara {

/// What the tags around a character say about it.
struct CharacterStyle {
  std::optional<Color> color;
  std::optional<float> size;
  bool bold = false;
  bool underline = false;
};

/// The characters [begin, end) of a text, marked with `<link=id>`.
struct TextLink {
  std::string id;
  int begin = 0;
  int end = 0;
};

/// A text with its tags taken out and applied.
struct RichText {
  std::u32string characters;
  std::vector<CharacterStyle> styles;  ///< One for each character.
  std::vector<TextLink> links;

  /// Reads `<color=#RRGGBB[AA]>`, `<size=N>`, `<b>`, `<u>` and `<link=id>` with their closing tags.
  /// Tags nest, and one left open runs to the end. Anything else stays in the text as written.
  static RichText Parse(std::string_view markup);

  /// Takes every character literally, as for what a player has typed.
  static RichText Plain(std::string_view text);

  /// Markup that `Parse` reads back as exactly `text`, for setting it among tags.
  static std::string Escaped(std::string_view text);
};

}  // namespace modara
