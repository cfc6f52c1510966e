/*
 * Reads the lines of a dictionary into key and text pairs and adds them to the
 * `LocalizationService`, with the whole read run inside `Attempt`.
 */
#include "foundation/data/localization/csv_localization_helper.h"

#include "foundation/util/utility_parse.h"
#include "framework/text.h"

namespace modara {

void CsvLocalizationHelper::ReadEntries(PackagedData dictionaryData,
                                        const std::function<bool(std::string, std::string)>& add) {
  if (dictionaryData.kind != PackagedData::Kind::Text) {
    throw ContentError("a dictionary has no binary form");
  }
  const auto lines = Lines(dictionaryData.content);
  for (size_t i = 1; i < lines.size(); ++i) {
    const auto cells = SplitAt(TrimmedUnicode(lines[i]), "|");
    const int key = UtilityParse::parseInt(TrimmedUnicode(cells.front()), 0);
    // Cells after the second are ignored: "5|Hi|note" stores "Hi" under "5".
    if (cells.size() < 2 || key <= 0) continue;
    // The key is written back from the parsed number, so it is stored in plain decimal form
    // without the spaces or signs around it.
    if (!add(std::to_string(key), Replaced(TrimmedUnicode(cells[1]), "\\n", "\n"))) {
      throw ContentError("line {}: key {} is used twice", i + 1, key);
    }
  }
}

bool CsvLocalizationHelper::ParseDictionary(PackagedData dictionaryData) {
  LocalizationService& localization = Services::Get<LocalizationService>();
  return Attempt([&] {
    ReadEntries(dictionaryData, [&](std::string key, std::string text) {
      return localization.Add(std::move(key), std::move(text));
    });
  });
}

}  // namespace modara
