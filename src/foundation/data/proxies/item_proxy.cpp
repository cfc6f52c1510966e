/*
 * Keeps the player's item counts, accepts only ids that the item table knows, and saves after each
 * accepted change. `AddItem` and `UseItem` both work through `Change`, and adding a prop also
 * credits coins or cash to the `UserProxy`.
 */
#include "foundation/data/proxies/item_proxy.h"

#include "foundation/data/proxies/saturating.h"
#include "foundation/data/proxies/user_proxy.h"
#include "foundation/data/tables/tables.h"

namespace modara {

ItemProxy::ItemProxy(std::string_view proxyName)
    : BaseProxy(proxyName), ItemTables(TableOf<DRItem>()) {
  LoadModel(model);
  for (const DRItem* item : ItemTables.All()) {
    // Defaults go only to items that are not held yet, so a restored model does not get them
    // again. As `AddItem` may credit a currency, the `UserProxy` must be reachable by now.
    if (item->DefaultCount > 0 && !HasItem(item->Id)) AddItem(item->Id, item->DefaultCount);
  }
  ItemProxy::Save();
}

void ItemProxy::OnRegister() { ItemTables = TableOf<DRItem>(); }

void ItemProxy::Save() {
  StoreModel(model);
  BaseProxy::Save();
}

const Item* ItemProxy::GetItem(int itemId) const {
  for (const Item& item : model.items) {
    if (item.itemId == itemId) return &item;
  }
  return nullptr;
}

int ItemProxy::ItemCount(int itemId) const {
  const Item* item = GetItem(itemId);
  return item ? item->count : 0;
}

bool ItemProxy::AddItem(int itemId, int count) {
  const DRItem* row = ItemTables.Find(itemId);
  if (!row) return false;
  Change(itemId, count);
  if (row->Type == static_cast<int>(ItemType::Prop)) SwitchItem2Prop(*row, count);
  Save();
  return true;
}

bool ItemProxy::UseItem(int itemId, int cnt) {
  if (!ItemTables.Has(itemId) || !GetItem(itemId)) return false;
  // Widened before it is negated, since the negative of the smallest `int` does not fit an `int`.
  Change(itemId, -int64_t{cnt});
  Save();
  return true;
}

void ItemProxy::SwitchItem2Prop(const DRItem& item, int count) {
  if (item.Id == ItemPropId::Coin) ProxyManager::UserProxy()->AddCoin(count);
  if (item.Id == ItemPropId::Cash) ProxyManager::UserProxy()->AddCash(count);
}

void ItemProxy::Change(int itemId, int64_t change) {
  const Item* held = GetItem(itemId);
  // `GetItem` gives a const pointer, so its distance from the start serves as the index of the
  // writable item: the third item gives 2. Adding a new item may move the vector's storage, which
  // ends pointers that `GetItem` gave earlier.
  Item& item = held ? model.items[held - model.items.data()]
                    : model.items.emplace_back(Item{.itemId = itemId});
  item.count = SaturatingSum(item.count, change);
}

}  // namespace modara
