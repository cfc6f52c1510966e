/*
 * Sorts the dressing room's objects into owned and locked lists, and keeps a saved count of ads
 * for each item. Ownership lives in the inventory and not in this model, so the item proxy must be
 * registered before `OnRegister` runs.
 */
#include "foundation/data/proxies/shop_proxy.h"

#include "foundation/data/proxies/item_proxy.h"
#include "foundation/data/proxies/saturating.h"
#include "foundation/data/tables/tables.h"

namespace modara {

ShopProxy::ShopProxy(std::string_view proxyName) : BaseProxy(proxyName) {
  if (!LoadModel(model)) ShopProxy::Save();
}

void ShopProxy::OnRegister() {
  dressingTable = TableOf<DRDressingRoomObjects>();
  dressClothesTable = TableOf<DRDressRoomClothes>();
  dressClothesList = dressClothesTable.All();
  for (const DRDressingRoomObjects* object : dressingTable.All()) {
    const bool isOwned = ProxyManager::ItemProxy()->HasItem(object->Id);
    (isOwned ? unlockDrsObjectList : lockDrsObjectList).push_back(object);
  }
}

void ShopProxy::Save() {
  StoreModel(model);
  BaseProxy::Save();
}

const ShopInfo* ShopProxy::GetItemById(int itemId) const {
  for (const ShopInfo& info : model.items) {
    if (info.itemId == itemId) return &info;
  }
  return nullptr;
}

int ShopProxy::GetItemAdCnt(int itemId) const {
  const ShopInfo* info = GetItemById(itemId);
  return info ? info->adCnt : 0;
}

void ShopProxy::LookAdForItem(int itemId) {
  const ShopInfo* known = GetItemById(itemId);
  // The lookup gives a const pointer, so its offset in the vector leads to the writable entry. A
  // first ad makes an entry at 0, which then becomes 1.
  ShopInfo& info = known ? model.items[known - model.items.data()]
                         : model.items.emplace_back(ShopInfo{.itemId = itemId});
  info.adCnt = SaturatingSum(info.adCnt, 1);
  Save();
}

void ShopProxy::UnlockDressingObject(int id) {
  ProxyManager::ItemProxy()->AddItem(id, 1);
  const DRDressingRoomObjects* object = dressingTable.Find(id);
  // Rows are matched by address. An object that isn't locked leaves both lists alone, though its
  // inventory count was still raised.
  if (std::erase(lockDrsObjectList, object) > 0) unlockDrsObjectList.push_back(object);
}

}  // namespace modara
