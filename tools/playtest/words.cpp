/*
 * Takes a command line apart word by word. Between calls `rest` is either empty or begins at a
 * word, because the constructor and Word both finish by skipping blanks; AtEnd relies on that. It
 * is a view, so the text of the line must outlive the Words object.
 */
#include "playtest/words.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "engine/base/error.h"

namespace modara::playtest {
namespace {

constexpr std::string_view kBlanks = " \t\r";
constexpr double kLargestNumber = 1e9;

template <class Number>
Number Parse(const std::string& word, std::string_view what) {
  Number number{};
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
  // The comparison is false for NaN, so NaN is refused along with infinity and anything beyond the
  // limit.
  const bool sane = error == std::errc() && std::abs(static_cast<double>(number)) <= kLargestNumber;
  // Parsing stops at the first character that doesn't fit, so "12x", or "1.5" read as a whole
  // number, is refused here.
  if (!sane || end != word.data() + word.size()) throw Error("expected {}, found '{}'", what, word);
  return number;
}

}  // namespace

// For a blank line the search gives npos, and npos + 1 wraps to 0, which leaves an empty view.
Words::Words(std::string_view line) : rest(line.substr(0, line.find_last_not_of(kBlanks) + 1)) {
  SkipBlanks();
}

void Words::SkipBlanks() {
  // With nothing but blanks left the search gives npos; the minimum keeps the prefix within the
  // view.
  rest.remove_prefix(std::min(rest.find_first_not_of(kBlanks), rest.size()));
  // Checked just where a word begins, so "a#b" stays one word.
  if (rest.starts_with('#')) rest = {};
}

std::string Words::Word(std::string_view what) {
  if (AtEnd()) throw Error("expected {}", what);
  std::string word(rest.substr(0, rest.find_first_of(kBlanks)));
  rest.remove_prefix(word.size());
  SkipBlanks();
  return word;
}

double Words::Number(std::string_view what) { return Parse<double>(Word(what), what); }
int Words::Whole(std::string_view what) { return Parse<int>(Word(what), what); }

double Words::Seconds() {
  const double seconds = Number("a number of seconds");
  if (seconds < 0) throw Error("expected a number of seconds, found '{}'", seconds);
  return seconds;
}

// A "#" further on is kept: after the first word of "say hi # there" is read, this gives "hi #
// there". The line then counts as ended.
std::string Words::Rest() { return std::string(std::exchange(rest, {})); }

void Words::End() const {
  if (!AtEnd()) throw Error("unexpected '{}'", rest);
}

}  // namespace modara::playtest
