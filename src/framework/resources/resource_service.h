#pragma once

#include "framework/resources/resource_loader.h"
#include "framework/service.h"

namespace modara {

/// Loads assets by project path, through the loader that the `RootService` names.
/// `ResourceExtension` does the same by asset id.
class ResourceService : public Service {
 public:
  ResourceLoader& Loader() const;

  AssetKind HasAsset(const std::string& assetName) const { return Loader().HasAsset(assetName); }

  void LoadAsset(const std::string& assetName, LoadCallbacks callbacks, LoadOptions options = {}) {
    Loader().LoadAsset(assetName, std::move(callbacks), std::move(options));
  }

  template <class T>
  Loaded<T> LoadAssetSync(const std::string& assetName) {
    return Loader().LoadAssetSync<T>(assetName);
  }

  void UnloadAsset(const UserData& asset) { Loader().UnloadAsset(asset); }
  void UnloadUnusedAssets() { Assets::UnloadUnused(); }
};

}  // namespace modara
