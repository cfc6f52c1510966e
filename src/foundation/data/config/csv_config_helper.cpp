/*
 * Turns packaged configuration data, text rows or binary blocks, into name and value pairs and
 * adds them to the `ConfigService`. `ParseConfig` runs `ReadEntries` inside `Attempt`, and each
 * pair passes through the two `AddConfig` overloads, the first of which reads the value as each
 * type.
 */
#include "foundation/data/config/csv_config_helper.h"

#include "framework/tables/byte_reader.h"
#include "framework/text.h"

namespace modara {

void CsvConfigHelper::ReadEntries(
    PackagedData configData, const std::function<bool(std::string_view, std::string_view)>& add) {
  const auto addOnce = [&](std::string_view name, std::string_view value) {
    if (!add(name, value)) throw ContentError("the name '{}' is used twice", name);
  };

  if (configData.kind == PackagedData::Kind::Bytes) {
    for (ByteReader reader(configData.content); reader.Remaining() > 0;) {
      // Read into a variable first: C++ does not fix the order of arguments, so two `Block` calls
      // in one argument list could swap name and value.
      const std::string_view name = reader.Block();
      addOnce(name, reader.Block());
    }
    return;
  }

  int number = 0;
  for (const std::string_view row : Lines(configData.content)) {
    // Counted before the skip, so that errors give the row's place in the whole text, blank rows
    // and notes included.
    ++number;
    if (row.empty() || row.starts_with('#')) continue;
    const auto cells = SplitAt(row, ColumnSplitSeparator);
    if (cells.size() != ColumnCount) {
      throw ContentError("line {}: {} cells instead of {}", number, cells.size(), ColumnCount);
    }
    addOnce(cells[2], cells[3]);
  }
}

bool CsvConfigHelper::ParseConfig(PackagedData configData) {
  return Attempt([&] {
    ReadEntries(configData, [this](auto name, auto value) { return AddConfig(name, value); });
  });
}

bool CsvConfigHelper::AddConfig(std::string_view configName, std::string_view configValue) {
  // Where the value cannot be read as a type, that type gets false or 0; the text is kept as it
  // came.
  return AddConfig(configName, ToBool(configValue).value_or(false), ToInt(configValue).value_or(0),
                   ToFloat(configValue).value_or(0), configValue);
}

bool CsvConfigHelper::AddConfig(std::string_view configName, bool boolValue, int intValue,
                                float floatValue, std::string_view stringValue) {
  return Services::Get<ConfigService>().Add(
      configName, {boolValue, intValue, floatValue, std::string(stringValue)});
}

}  // namespace modara
