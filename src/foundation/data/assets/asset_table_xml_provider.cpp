/*
 * Parses the asset table's XML once, keeps its record nodes, and turns a record into an
 * `AssetInfo` only when its id is first asked for. `Init` builds the one process-wide instance and
 * registers it with `AssetTable`; until then `Instance` gives null. Lookups share a cache that
 * grows by one entry for each id found.
 */
#include "foundation/data/assets/asset_table_xml_provider.h"

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "foundation/data/xml/utility_xml.h"
#include "foundation/data/xml/xml_parser.h"

namespace modara {
namespace {

std::unique_ptr<AssetTableXMLProvider> instance;

}  // namespace

void AssetTableXMLProvider::Init(std::string_view assetTable) {
  // A repeated call returns before its text is parsed. When construction throws, `instance` stays
  // null, so a later call can still set the table.
  if (instance) return;
  try {
    instance = std::make_unique<AssetTableXMLProvider>(assetTable);
  } catch (const ContentError& error) {
    throw ContentError("{}: {}", ASSET_TABLE_RES_PATH, error.what());
  }
  AssetTable::RegisterReadonlyProvider(*instance);
}

AssetTableXMLProvider* AssetTableXMLProvider::Instance() { return instance.get(); }

void AssetTableXMLProvider::Parse(std::string_view xmlRawData) {
  const std::shared_ptr<XMLNode> root = XMLParser::Parse(xmlRawData);
  const XMLNode* table = UtilityXml::SelectSingleNode(root.get(), TAG_ASSET_TABLE);
  if (const XMLNodeList* records = table ? table->GetNodeList(TAG_ASSET_INFO) : nullptr) {
    // The list is copied because `root` is held only for this call.
    mAssetInfos = *records;
    return;
  }
  Log::Alert(LogType::Error, fmt::format("Can not find '{}' node in AssetTable.",
                                         table ? TAG_ASSET_INFO : TAG_ASSET_TABLE));
}

const AssetInfo* AssetTableXMLProvider::AssetInfoByAssetID(int iAssetID) {
  if (!mAssetInfos) return nullptr;
  // Only hits are cached, so an unknown id scans all the records each time. Entries of a
  // `std::map` do not move, so the pointers handed out stay valid as the cache grows.
  const auto cached = mAssetTableCache.find(iAssetID);
  if (cached != mAssetTableCache.end()) return &cached->second;

  const std::string id = std::to_string(iAssetID);
  for (const auto& node : mAssetInfos->Nodes()) {
    // Ids are compared as text: "7" matches 7, but "007" does not.
    if (UtilityXml::Attribute(node.get(), TAG_ASSET_ID) != id) continue;
    const auto read = [&](auto name) { return UtilityXml::GetStringAttribute(node.get(), name); };
    AssetInfo info(iAssetID, read(TAG_GUID), read(TAG_NAME_WITHOUT_EXT), read(TAG_BUNDLE_NAME),
                   read(TAG_RESOURCE_PATH), ToAssetExtension(read(TAG_EXTENSION)));
    return &mAssetTableCache.emplace(iAssetID, std::move(info)).first->second;
  }
  return nullptr;
}

int AssetTableXMLProvider::CountOfAssetInfo() const {
  if (!mAssetInfos) throw ContentError("{} holds no table.", ASSET_TABLE_RES_PATH);
  return static_cast<int>(mAssetInfos->Nodes().size());
}

void AssetTableXMLProvider::Refuse(std::string_view method) {
  throw Error("AssetTableXMLProvider Not Support {} Method.", method);
}

}  // namespace modara
