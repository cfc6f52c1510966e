#include "framework/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/base/error.h"

namespace modara {
namespace {

constexpr auto kNowhere = std::string_view::npos;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

/// Unicode's White_Space beyond ASCII, in UTF-8.
constexpr std::string_view kWideWhiteSpace[] = {"\u0085", "\u00A0", "\u1680", "\u2000", "\u2001",
                                                "\u2002", "\u2003", "\u2004", "\u2005", "\u2006",
                                                "\u2007", "\u2008", "\u2009", "\u200A", "\u2028",
                                                "\u2029", "\u202F", "\u205F", "\u3000"};

/// The length of the white space that `text` starts with, or ends with; 0 when there is none.
size_t SpaceAt(std::string_view text, bool atEnd) {
  if (text.empty()) return 0;
  if (kWhiteSpace.find(atEnd ? text.back() : text.front()) != kNowhere) return 1;
  for (const std::string_view space : kWideWhiteSpace) {
    if (atEnd ? text.ends_with(space) : text.starts_with(space)) return space.size();
  }
  return 0;
}

template <class Number>
std::optional<Number> ToNumber(std::string_view text) {
  text = Trimmed(text);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace

std::string_view Trimmed(std::string_view text, std::string_view characters) {
  text.remove_prefix(std::min(text.find_first_not_of(characters), text.size()));
  return text.substr(0, text.find_last_not_of(characters) + 1);
}

std::string_view TrimmedUnicode(std::string_view text) {
  while (const size_t size = SpaceAt(text, false)) text.remove_prefix(size);
  while (const size_t size = SpaceAt(text, true)) text.remove_suffix(size);
  return text;
}

std::vector<std::string_view> SplitAt(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> pieces;
  for (size_t end; (end = text.find_first_of(separators)) != kNowhere;) {
    pieces.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  pieces.push_back(text);
  return pieces;
}

std::vector<std::string_view> Lines(std::string_view text) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    lines.push_back(text.substr(0, text.find_first_of("\r\n")));
    text.remove_prefix(lines.back().size());
    if (text.starts_with('\r')) text.remove_prefix(1);
    if (text.starts_with('\n')) text.remove_prefix(1);
  }
  return lines;
}

std::string Replaced(std::string_view text, std::string_view what, std::string_view with) {
  std::string result;
  for (size_t at; !what.empty() && (at = text.find(what)) != kNowhere;) {
    result.append(text.substr(0, at)).append(with);
    text.remove_prefix(at + what.size());
  }
  return result.append(text);
}

std::string LowerCased(std::string_view text) {
  std::string result(text);
  for (char& c : result) {
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
  }
  return result;
}

std::optional<uint8_t> ToByte(std::string_view text) { return ToNumber<uint8_t>(text); }
std::optional<int> ToInt(std::string_view text) { return ToNumber<int>(text); }
std::optional<int64_t> ToInt64(std::string_view text) { return ToNumber<int64_t>(text); }

std::optional<float> ToFloat(std::string_view text) {
  const std::optional<float> value = ToNumber<float>(text);
  return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<bool> ToBool(std::string_view text) {
  const std::string word = LowerCased(Trimmed(text));
  if (word != "true" && word != "false") return std::nullopt;
  return word == "true";
}

std::string FillIn(std::string_view format, std::span<const std::string> arguments) {
  std::string result;
  for (size_t at; (at = format.find_first_of("{}")) != kNowhere;) {
    result.append(format.substr(0, at));
    format.remove_prefix(at);
    if (format.starts_with("{{") || format.starts_with("}}")) {
      result += format.front();
      format.remove_prefix(2);
      continue;
    }
    const size_t close = format.find('}');
    if (close == 0 || close == kNowhere) throw Error("a brace stands alone");
    const std::optional<size_t> index = ToNumber<size_t>(format.substr(1, close - 1));
    if (!index || *index >= arguments.size()) {
      throw Error("there is no argument for {}", format.substr(0, close + 1));
    }
    result += arguments[*index];
    format.remove_prefix(close + 1);
  }
  return result.append(format);
}

}  // namespace modara
