#pragma once

#include "foundation/data/proxies/proxy_manager.h"
#include "foundation/data/rows/reward_rows.h"
#include "framework/tables/data_table.h"

namespace modara {

/// The inventory: a count for each item id. Every change is saved; counts saturate.
class ItemProxy : public BaseProxy {
 public:
  static constexpr std::string_view NAME = "ItemProxy";

  /// Reads the stored model, and grants each default item that the player doesn't hold.
  explicit ItemProxy(std::string_view proxyName = NAME);

  void OnRegister() override;
  void Save() override;

  const ItemModel& Model() const { return model; }
  /// Null for none; good until the next `AddItem`.
  const Item* GetItem(int itemId) const;
  int ItemCount(int itemId) const;
  bool HasItem(int itemId) const { return ItemCount(itemId) > 0; }

  /// Currency items also credit the player. False, and no change, for an id that the table lacks.
  bool AddItem(int itemId, int count);
  /// The count may go below zero. False for an id that the table or the inventory lacks.
  bool UseItem(int itemId, int cnt);
  /// Credits coins or cash for those two items.
  void SwitchItem2Prop(const DRItem& item, int count);

  DataTable<DRItem> ItemTables;

 private:
  /// Adds to an entry, which is made when it is missing.
  void Change(int itemId, int64_t change);

  ItemModel model;
};

}  // namespace modara
