#pragma once

#include <fmt/core.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace modara {

/// Splitting, joining and unquoting. Delimiters and quotes are ASCII characters.
struct StringUtils {
  using Strings = std::vector<std::string>;

  static inline const Strings EmptyStrings;

  /// Splits at any of the delimiters. `quoteChars` holds pairs of an opening and a closing
  /// character, between which nothing splits; the quotes stay in the tokens.
  static Strings Split(std::string_view s, std::string_view delimiters, bool trimTokens,
                       bool ignoreEmptyTokens, std::string_view quoteChars = "");
  /// An empty text gives one empty token.
  static Strings CommaDelimitedListToStringList(std::string_view s) {
    return Split(s, ",", false, false, "\"\"");
  }
  static Strings DelimitedListToStringList(std::string_view input, std::string_view delimiter) {
    return Split(input, delimiter, false, false);
  }
  /// Unlike `Split`, gives no token for nothing after the last delimiter.
  static Strings QuoteDelimitedListToStringList(std::string_view s, char quoteChar, char delimiter,
                                                bool trim);

  template <class Collection>
  static std::string CollectionToDelimitedString(const Collection& c, std::string_view delimiter) {
    std::string joined;
    std::string_view separator;
    for (const auto& item : c) {
      joined.append(separator).append(ToUniString(item));
      separator = delimiter;
    }
    return joined;
  }
  static std::string CollectionToCommaDelimitedString(const auto& collection) {
    return CollectionToDelimitedString(collection, ",");
  }
  static std::string ArrayToDelimitedString(const auto& source, std::string_view delimiter) {
    return CollectionToDelimitedString(source, delimiter);
  }
  static std::string ArrayToCommaDelimitedString(const auto& source) {
    return CollectionToCommaDelimitedString(source);
  }

  static bool HasLength(std::string_view target) { return !target.empty(); }
  /// Whether it holds more than white space.
  static bool HasText(std::string_view target);
  static bool IsNullOrEmpty(std::string_view target) { return !HasText(target); }
  static std::optional<std::string> GetTextOrNull(std::string_view value);

  static std::string StripFirstAndLastCharacter(std::string_view text);
  static std::string Surround(const auto& prefix, const auto& target, const auto& suffix) {
    return fmt::format("{}{}{}", prefix, target, suffix);
  }
  static std::string Surround(const auto& fix, const auto& target) {
    return Surround(fix, target, fix);
  }

  /// Resolves \t, \r, \n and a doubled backslash; any other backslash stays.
  static std::string ConvertEscapedCharacters(std::string_view inputString);
  /// Trims, drops surrounding double quotes, halves doubled ones and resolves escapes.
  static std::string UnQuote(std::string_view value);

  /// "value=count", or the value alone for a count of 1.
  static std::string CombineStringWithCount(std::string_view value, int count);
  static bool TryParsingCombinedStringWithCount(std::string_view combined, std::string& value,
                                                int& count);

  /// The same text in every locale; a float reads back as the same number.
  static std::string ToUniString(const auto& value) { return fmt::format("{}", value); }
};

}  // namespace modara
