/*
 * Cuts text at delimiters that lie outside quotes, and unwraps quoted, escaped or counted values.
 * `Split` does the cutting in one pass over the bytes while a `QuoteTracker` follows the quotes;
 * the other list functions only set its options or tidy its tokens. Going by bytes works for UTF-8
 * because ASCII characters never occur inside a longer one.
 */
#include "foundation/util/string_utils.h"

#include "framework/text.h"

namespace modara {
namespace {

/// Follows a text through its quoted stretches.
class QuoteTracker {
 public:
  explicit QuoteTracker(std::string_view pairs) : pairs(pairs) {}

  bool IsInside() const { return depth > 0; }

  void Pass(char c) {
    if (IsInside()) {
      // The closing character is tested first, so a pair of equal quotes closes instead of
      // nesting. With "()" the text "(a(b)" goes to depth 1, 2 and back to 1, still inside.
      depth += c == pairs[pair + 1] ? -1 : c == pairs[pair] ? 1 : 0;
      return;
    }
    for (pair = 0; pair + 1 < pairs.size(); pair += 2) {
      if (c != pairs[pair]) continue;
      depth = 1;
      return;
    }
  }

 private:
  // Only a view: the text of the pairs must outlive the tracker.
  std::string_view pairs;
  // The pair that opened the stretch; characters of other pairs mean nothing until it closes.
  size_t pair = 0;
  int depth = 0;
};

}  // namespace

StringUtils::Strings StringUtils::Split(std::string_view s, std::string_view delimiters,
                                        bool trimTokens, bool ignoreEmptyTokens,
                                        std::string_view quoteChars) {
  // This token is neither trimmed nor dropped when empty.
  if (delimiters.empty()) return {std::string(s)};
  Strings tokens;
  const auto add = [&](std::string_view token) {
    if (trimTokens) token = Trimmed(token);
    if (!ignoreEmptyTokens || !token.empty()) tokens.emplace_back(token);
  };

  QuoteTracker quotes(quoteChars);
  size_t start = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    // A delimiter outside quotes never reaches the tracker, so a character that is both splits and
    // doesn't open a quote.
    if (quotes.IsInside() || delimiters.find(s[i]) == std::string_view::npos) {
      quotes.Pass(s[i]);
      continue;
    }
    add(s.substr(start, i - start));
    start = i + 1;
  }
  add(s.substr(start));
  return tokens;
}

StringUtils::Strings StringUtils::QuoteDelimitedListToStringList(std::string_view s, char quoteChar,
                                                                 char delimiter, bool trim) {
  Strings tokens = Split(s, {&delimiter, 1}, false, false, std::string(2, quoteChar));
  // `Split` keeps empty tokens here, so there is a last one to look at. Trimming comes later: "a,
  // " keeps an empty second token, while "a," has none.
  if (tokens.back().empty()) tokens.pop_back();
  if (trim) {
    for (std::string& token : tokens) token = std::string(Trimmed(token));
  }
  return tokens;
}

bool StringUtils::HasText(std::string_view target) { return !Trimmed(target).empty(); }

std::optional<std::string> StringUtils::GetTextOrNull(std::string_view value) {
  return HasText(value) ? std::optional<std::string>(value) : std::nullopt;
}

std::string StringUtils::StripFirstAndLastCharacter(std::string_view text) {
  if (text.empty()) return {};
  // Both ends move over whole characters: "éaé" has 5 bytes, `start` goes to 2 and `end` to 3,
  // leaving "a". A single character leaves nothing.
  size_t start = 1;
  size_t end = text.size() - 1;
  while (start < end && ContinuesCharacter(text[start])) ++start;
  while (start < end && ContinuesCharacter(text[end])) --end;
  return std::string(start < end ? text.substr(start, end - start) : "");
}

std::string StringUtils::ConvertEscapedCharacters(std::string_view inputString) {
  // A letter and its meaning share a position in the two strings, so they must stay in step.
  constexpr std::string_view kLetters = "trn\\";
  constexpr std::string_view kMeanings = "\t\r\n\\";
  std::string result;
  for (size_t i = 0; i < inputString.size(); ++i) {
    const bool isEscape = inputString[i] == '\\' && i + 1 < inputString.size();
    const size_t known = isEscape ? kLetters.find(inputString[i + 1]) : std::string_view::npos;
    if (known == std::string_view::npos) {
      result += inputString[i];
    } else {
      result += kMeanings[known];
      // Skips the letter too, so that two backslashes before an "n" give one backslash and "n",
      // not a line break.
      ++i;
    }
  }
  return result;
}

std::string StringUtils::UnQuote(std::string_view value) {
  std::string text(Trimmed(value));
  if (text.starts_with('"') && text.ends_with('"')) text = StripFirstAndLastCharacter(text);
  // Trimming again at the end also removes white space that came from the quotes' inside or from
  // escapes at the edges.
  return std::string(Trimmed(ConvertEscapedCharacters(Replaced(text, "\"\"", "\""))));
}

std::string StringUtils::CombineStringWithCount(std::string_view value, int count) {
  return count == 1 ? std::string(value) : fmt::format("{}={}", value, count);
}

bool StringUtils::TryParsingCombinedStringWithCount(std::string_view combined, std::string& value,
                                                    int& count) {
  const auto parts = SplitAt(combined, "=");
  std::optional<int> parsed;
  // "gold=5" gives 5 and "gold" gives 1. "gold=x" fails, yet still sets `value` to "gold" and
  // `count` to 0.
  if (!combined.empty()) parsed = parts.size() == 1 ? 1 : ToInt(parts[1]);
  value = std::string(parts.front());
  count = parsed.value_or(0);
  return parsed.has_value();
}

}  // namespace modara
