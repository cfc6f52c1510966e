/*
 * Checks the localization sources and writes one `Key|Text` file for each supported language.
 * `ReadEntries` merges all sources into one map and checks the keys; `CheckedText` then checks
 * each text as its line is written. The map is shared by all languages, so their files hold the
 * same keys in the same numeric order.
 */
#include "bake/tables/dictionaries.h"

#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "foundation/data/localization/localization_extension.h"
#include "framework/text.h"

namespace modara::bake {
namespace {

constexpr int kMostArguments = 10;

// Collects which of `{0}` to `{9}` occur. As this is a set, a translation may reorder or repeat
// them: `{1}: {0}` matches `{0} has {1}`.
std::set<int> Placeholders(const std::string& text) {
  std::set<int> used;
  for (int i = 0; i < kMostArguments; ++i) {
    if (text.find(fmt::format("{{{}}}", i)) != std::string::npos) used.insert(i);
  }
  return used;
}

/// A parsed document has already lost the first of two equal keys, so this watches the parser.
void RefuseRepeatedKeys(const std::string& source, const std::string& text) {
  // A stack with the keys of each object that is still open. The same key may occur in different
  // objects, as the language tags do in each entry, but not twice in one.
  std::vector<std::set<std::string>> open;
  const auto watch = [&](int, Json::parse_event_t event, Json& value) {
    if (event == Json::parse_event_t::object_start) open.emplace_back();
    if (event == Json::parse_event_t::object_end) open.pop_back();
    if (event == Json::parse_event_t::key && !open.back().insert(value.get<std::string>()).second) {
      throw ContentError("{}: the key {} is used twice", source, value.dump());
    }
    return true;
  };
  // The parse is run only for its callback, so its result is dropped.
  std::ignore = Json::parse(text, watch, /*allow_exceptions=*/true, /*ignore_comments=*/true);
}

std::string CheckedText(const JsonView& entry, Language language) {
  const JsonView value = entry[TagOf(language)];
  const auto text = value.As<std::string>();
  if (text.empty()) value.Fail("the text is empty");
  // `|` separates the columns of the file that is written.
  if (text.find_first_of("|\r") != std::string::npos) value.Fail("a text cannot hold | or \\r");
  if (Trimmed(text) != text) value.Fail("white space at either end would be lost; use \\u00a0");
  // Each language is compared with the English text of the same entry; for English itself this
  // holds trivially.
  if (Placeholders(text) != Placeholders(entry[TagOf(Language::English)].As<std::string>())) {
    value.Fail("its placeholders differ from the English ones");
  }
  try {
    // A trial run with ten empty arguments, so that a text `FillIn` can't handle is reported here
    // with its place in the source.
    FillIn(text, std::vector<std::string>(kMostArguments));
  } catch (const Error& error) {
    value.Fail(error.what());
  }
  // A line break is written as a backslash and an `n`, which keeps each entry on one line.
  return Replaced(text, "\n", "\\n");
}

std::map<int, JsonView> ReadEntries(Job& job) {
  std::map<int, JsonView> entries;
  for (const std::string& source : job.Sources()) {
    const JsonView document = job.ReadJson(source);
    RefuseRepeatedKeys(source, job.ReadText(source));
    for (const auto& [name, entry] : document.Members()) {
      const int key = ToInt(name).value_or(0);
      // Comparing with the number written back refuses other spellings of it: `007` reads as 7,
      // which is not the same text. What is no number at all becomes 0 and fails as well.
      if (key <= 0 || std::to_string(key) != name) entry.Fail("a key is a positive integer");
      // Counting is enough, because `CheckedText` later asks for each supported language: with all
      // of those present, one entry more must be an unknown one.
      if (entry.Size() > kSupportedLanguages.size()) entry.Fail("it has an unknown language");
      const auto [first, isNew] = entries.emplace(key, entry);
      // `emplace` leaves the earlier entry in place, so the message can name the file that used
      // the key first.
      if (!isNew) entry.Fail("the key is used in " + first->second.File() + " too");
    }
  }
  return entries;
}

}  // namespace

void BakeDictionaries(Job& job) {
  const std::map<int, JsonView> entries = ReadEntries(job);
  for (const Language language : kSupportedLanguages) {
    std::string lines = "Key|Text\n";
    for (const auto& [key, entry] : entries) {
      lines += fmt::format("{}|{}\n", key, CheckedText(entry, language));
    }
    job.Write(fmt::format("Localization/{}.csv", LocalizationExtension::DictionaryName(language)),
              lines);
  }
}

}  // namespace modara::bake
