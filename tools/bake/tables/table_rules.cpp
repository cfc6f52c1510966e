/*
 * Pairs each kind of data source with the function that bakes it. A claim picks the source files,
 * and the bake function reads the source through the job and writes the result. Tables turn
 * binary, configs are parsed as a check and then written out as they were, and localization texts
 * go to the dictionaries. The reference check has no claim and runs in the index stage.
 */
#include "bake/tables/table_rules.h"

#include <set>

#include "bake/tables/dictionaries.h"
#include "bake/tables/references.h"
#include "bake/tables/table_writer.h"
#include "foundation/data/config/csv_config_helper.h"

namespace modara::bake {
namespace {

std::vector<std::string> Code() {
  return {"tools/bake/tables", "src/foundation/data/rows", "src/foundation/data/tables"};
}

void BakeTable(Job& job) {
  // A stem of "DataTables/Item" gives "Item". Without a slash, npos + 1 wraps to 0 and the whole
  // stem is the name.
  const std::string name = job.Stem().substr(job.Stem().rfind('/') + 1);
  job.Write(job.Stem() + ".bytes", BinaryTable(name, job.ReadText(job.Source())));
}

void BakeConfig(Job& job) {
  const std::string text = job.ReadText(job.Source());
  std::set<std::string_view> names;
  // The callback answers false for a name that came before.
  CsvConfigHelper::ReadEntries(PackagedData::Text(text),
                               [&](auto name, auto) { return names.insert(name).second; });
  job.Write(job.Source(), text);
}

std::optional<std::string> ClaimTexts(const std::string& source) {
  if (!source.starts_with("Localization/") || !source.ends_with(".texts.json")) return std::nullopt;
  return "Localization";
}

}  // namespace

Rule TableRule() {
  return {
      .name = "tables", .code = Code(), .claim = EachFile(".txt", "DataTables"), .bake = BakeTable};
}

Rule TableCheckRule() {
  return {
      .name = "table references", .stage = Stage::Index, .code = Code(), .bake = CheckReferences};
}

Rule ConfigRule() {
  return {
      .name = "configs", .code = Code(), .claim = EachFile(".csv", "Configs"), .bake = BakeConfig};
}

Rule DictionaryRule() {
  return {.name = "dictionaries", .code = Code(), .claim = ClaimTexts, .bake = BakeDictionaries};
}

}  // namespace modara::bake
