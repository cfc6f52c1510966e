#pragma once

#include <string_view>
#include <vector>

#include "foundation/data/assets/asset_info.h"
#include "foundation/util/singleton.h"

namespace modara {

/// A source of asset records.
class IAssetTableProvider {
 public:
  virtual ~IAssetTableProvider() = default;

  /// Null for an id that it lacks. A record lives as long as its provider.
  virtual const AssetInfo* AssetInfoByAssetID(int iAssetID) = 0;
  virtual int CountOfAssetInfo() const = 0;
  virtual void Reload() = 0;
};

/// Finds the file of an asset id. It asks the writable providers, then the read-only ones, each
/// from the newest to the oldest. It doesn't own them.
class AssetTable : public Singleton<AssetTable> {
 public:
  static constexpr std::string_view RESOURCE_PATH = "Assets/GameMain/";
  static constexpr std::string_view RESOURCE_BASE = "Resources";

  /// Null for an id that nobody knows, as all are until the table has loaded.
  static const AssetInfo* AssetInfoByAssetID(int iAssetID);

  /// These throw for a provider that is in that list already, or, on leaving, in neither.
  static void RegisterProvider(IAssetTableProvider& iProvider);
  static void RegisterReadonlyProvider(IAssetTableProvider& iProvider);
  static void UnregisterProvider(IAssetTableProvider& iProvider);

  /// Whether it is among the writable providers.
  static bool IsRegisterProvider(const IAssetTableProvider& iProvider);
  static bool HasAnyProvider() { return !InAskingOrder().empty(); }
  static void Reload();

 private:
  using Providers = std::vector<IAssetTableProvider*>;

  static Providers InAskingOrder();

  Providers mReadonlyProviders;
  Providers mProviders;
};

}  // namespace modara
