#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string_view>

#include "foundation/data/assets/asset_table.h"
#include "foundation/data/xml/xml_node.h"

namespace modara {

/// The packaged asset table. Of two records with one id, the first holds.
class AssetTableXMLProvider : public IAssetTableProvider {
 public:
  static constexpr std::string_view ASSET_TABLE_RES_PATH = "Configs/AssetTable.xml";
  static constexpr std::string_view TAG_ASSET_TABLE = "AssetTable";
  static constexpr std::string_view TAG_ASSET_INFO = "AssetInfo";
  static constexpr std::string_view TAG_ASSET_ID = "AID";
  static constexpr std::string_view TAG_NAME_WITHOUT_EXT = "NWE";
  static constexpr std::string_view TAG_GUID = "GID";
  static constexpr std::string_view TAG_BUNDLE_NAME = "BDN";
  static constexpr std::string_view TAG_RESOURCE_PATH = "RPA";
  static constexpr std::string_view TAG_EXTENSION = "EXT";

  /// Makes the text the process's asset table; only the first call counts.
  static void Init(std::string_view assetTable);
  /// Null until `Init`.
  static AssetTableXMLProvider* Instance();

  /// Malformed XML throws. A text without the table's elements is reported and knows no id.
  explicit AssetTableXMLProvider(std::string_view assetTable) { Parse(assetTable); }

  const AssetInfo* AssetInfoByAssetID(int iAssetID) override;
  /// Throws when the text had no table.
  int CountOfAssetInfo() const override;
  void Reload() override {}

  // The table is read-only and looked up by id alone, so these throw.
  void AssetInfosByAssetIDRange(int, int) const { Refuse("Range Query AssetInfo"); }
  void AssetInfosByKeywords(std::string_view) const { Refuse("Keyword Query AssetInfo"); }
  void AddAssetInfo(const AssetInfo&, bool) const { Refuse("Add AssetInfo"); }
  void UpdateAssetInfo(const AssetInfo&, const AssetInfo&) const { Refuse("Update AssetInfo"); }
  void DeleteAssetInfo(const AssetInfo&) const { Refuse("Delete AssetInfo"); }
  void ClearAll() const { Refuse("Clear All"); }
  void DelaySave(int) const { Refuse("Delay Save"); }
  void Save() const { Refuse("Save"); }

 private:
  [[noreturn]] static void Refuse(std::string_view method);
  void Parse(std::string_view xmlRawData);

  std::optional<XMLNodeList> mAssetInfos;
  std::map<int, AssetInfo> mAssetTableCache;
};

}  // namespace modara
