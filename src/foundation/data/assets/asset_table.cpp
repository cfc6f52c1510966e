/*
 * Keeps two lists of borrowed provider pointers in the singleton and answers a lookup with the
 * first record found. Lookup and reload both walk the order that InAskingOrder builds. A provider
 * must be unregistered before it is destroyed, since its bare pointer would otherwise stay in the
 * list.
 */
#include "foundation/data/assets/asset_table.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/base/type_name.h"

namespace modara {
namespace {

bool Holds(const std::vector<IAssetTableProvider*>& list, const IAssetTableProvider& provider) {
  // Compares addresses, so two providers of the same type can both be registered.
  return std::find(list.begin(), list.end(), &provider) != list.end();
}

}  // namespace

const AssetInfo* AssetTable::AssetInfoByAssetID(int iAssetID) {
  for (IAssetTableProvider* provider : InAskingOrder()) {
    // The first record ends the search, so a newer provider hides an older one's record of the
    // same id within its list.
    if (const AssetInfo* info = provider->AssetInfoByAssetID(iAssetID)) return info;
  }
  return nullptr;
}

void AssetTable::RegisterProvider(IAssetTableProvider& iProvider) {
  if (IsRegisterProvider(iProvider)) {
    throw Error("重複註冊 AssetTableProvider : {}", TypeName(typeid(iProvider)));
  }
  Instance().mProviders.push_back(&iProvider);
}

void AssetTable::RegisterReadonlyProvider(IAssetTableProvider& iProvider) {
  if (Holds(Instance().mReadonlyProviders, iProvider)) {
    throw Error("重複註冊唯讀的 AssetTableProvider : {}", TypeName(typeid(iProvider)));
  }
  Instance().mReadonlyProviders.push_back(&iProvider);
}

void AssetTable::UnregisterProvider(IAssetTableProvider& iProvider) {
  // A provider may be in both lists. One call then removes it from the writable list only, and a
  // second call from the other.
  if (std::erase(Instance().mProviders, &iProvider) > 0) return;
  if (std::erase(Instance().mReadonlyProviders, &iProvider) > 0) return;
  throw Error("取消註冊 AssetTableProvider : {} 但這個提供者尚未註冊", TypeName(typeid(iProvider)));
}

bool AssetTable::IsRegisterProvider(const IAssetTableProvider& iProvider) {
  return Holds(Instance().mProviders, iProvider);
}

void AssetTable::Reload() {
  // The loop walks a copy of the lists, so a provider that registers another during its reload
  // doesn't invalidate it.
  for (IAssetTableProvider* provider : InAskingOrder()) provider->Reload();
}

AssetTable::Providers AssetTable::InAskingOrder() {
  const AssetTable& table = Instance();
  // Registration appends, hence the reversed ranges: writable providers 1 and 2 with read-only 3
  // and 4 are asked as 2, 1, 4, 3.
  Providers all(table.mProviders.rbegin(), table.mProviders.rend());
  all.insert(all.end(), table.mReadonlyProviders.rbegin(), table.mReadonlyProviders.rend());
  return all;
}

}  // namespace modara
