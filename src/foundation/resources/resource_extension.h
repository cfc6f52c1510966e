#pragma once

#include "foundation/data/assets/asset_table.h"
#include "framework/resources/resource_service.h"

namespace modara {

/// Loading by asset id.
struct ResourceExtension {
  static AssetKind HasAsset(const ResourceService& resComponent, int assetId) {
    const AssetInfo* info = AssetTable::AssetInfoByAssetID(assetId);
    return info ? resComponent.HasAsset(info->ProjectPath()) : AssetKind::NotExisting;
  }

  /// For an id that the asset table lacks, no callback is called.
  static void LoadAsset(ResourceService& resComponent, int assetId, LoadCallbacks callbacks,
                        LoadOptions options = {}) {
    const AssetInfo* info = AssetTable::AssetInfoByAssetID(assetId);
    if (info) resComponent.LoadAsset(info->ProjectPath(), std::move(callbacks), std::move(options));
  }

  /// The asset, or for `SceneObject` the template; null when the id or its file is missing.
  template <class T>
  static Loaded<T> LoadAssetSync(ResourceService& resComponent, int assetId) {
    const AssetInfo* info = AssetTable::AssetInfoByAssetID(assetId);
    return info ? resComponent.LoadAssetSync<T>(info->ProjectPath()) : nullptr;
  }
};

}  // namespace modara
