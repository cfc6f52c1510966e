/*
 * Holds two rules that need no engine. One parses a JSON file and writes it out again under
 * another extension. The other goes through the baked files, takes an id from each name that has
 * one, and writes an XML row for each id.
 */
#include "bake/plain/plain_rules.h"

#include <fmt/core.h>

#include <charconv>
#include <map>

#include "engine/base/error.h"

namespace modara::bake {
namespace {

constexpr const char* kCode = "tools/bake/plain";
constexpr std::string_view kResourcesRoot = "Assets/GameMain/Resources";

/// The number after the "#" in a file's name. A name with a second extension, such as the page of
/// an atlas, only accompanies the asset and has no id.
std::optional<int> IdOf(const std::string& file) {
  const std::string stem = WithoutExtensions(file);
  // The search starts after the last slash, so a # in a folder name does not count. Without a
  // slash, npos + 1 wraps to 0.
  const size_t mark = stem.find('#', stem.rfind('/') + 1);
  // In "Hero#12.png" the last dot sits right where the stem ends; in "Hero#12.atlas.png" it comes
  // later, so that file gets no id.
  if (mark == std::string::npos || file.rfind('.') != stem.size()) return std::nullopt;
  int id = 0;
  const char* end = stem.data() + stem.size();
  const auto [stop, fault] = std::from_chars(stem.data() + mark + 1, end, id);
  // The whole rest of the stem must be a number that fits an int: "#", "#12b" and "#99999999999"
  // all throw.
  if (fault != std::errc() || stop != end)
    throw ContentError("{}: what follows the # is no asset id", file);
  return id;
}

std::string TableRow(int id, const std::string& file) {
  // The row is put together without XML escaping, so these characters would break the table.
  if (file.find_first_of("\"<>&") != std::string::npos) {
    throw ContentError("{}: the asset table cannot hold such a name", file);
  }
  const size_t slash = file.rfind('/');
  const size_t dot = file.rfind('.');
  const std::string folder = slash == std::string::npos ? "" : file.substr(0, slash);
  return fmt::format(
      "  <AssetInfo AID=\"{}\" NWE=\"{}\" GID=\"{:032x}\" BDN=\"{}\" RPA=\"{}{}{}\" EXT=\"{}\"/>\n",
      id, file.substr(slash + 1, dot - slash - 1), id, folder, kResourcesRoot,
      folder.empty() ? "" : "/", folder, file.substr(dot + 1));
}

void BakeAssetTable(Job& job) {
  // The map sorts the rows by id, so the table does not depend on the order in which the files are
  // listed.
  std::map<int, std::string> files;
  for (const std::string& file : job.BakedFiles()) {
    const std::optional<int> id = IdOf(file);
    if (!id) continue;
    const auto [holder, isFirst] = files.emplace(*id, file);
    if (!isFirst) throw ContentError("{} and {} have the same id", holder->second, file);
  }
  std::string xml = "<AssetTable>\n";
  for (const auto& [id, file] : files) xml += TableRow(id, file);
  job.Write("Configs/AssetTable.xml", xml + "</AssetTable>\n");
}

}  // namespace

Rule JsonRule(const std::string& kind, const std::string& extension) {
  return {.name = kind,
          .code = {kCode},
          .claim = EachFile("." + kind + ".json"),
          .bake = [extension](Job& job) {
            job.Write(job.Stem() + "." + extension, job.ReadJson(job.Source()).Dump());
          }};
}

Rule AssetTableRule() {
  return {.name = "asset table", .stage = Stage::Index, .code = {kCode}, .bake = BakeAssetTable};
}

}  // namespace modara::bake
