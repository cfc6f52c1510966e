#pragma once

#include <vector>

#include "foundation/data/proxies/proxy_manager.h"
#include "foundation/data/rows/clothes_rows.h"
#include "framework/tables/data_table.h"

namespace modara {

/// The dressing room's shop. An object is owned when the inventory holds its id.
class ShopProxy : public BaseProxy {
 public:
  static constexpr std::string_view NAME = "ShopProxy";

  /// Reads the stored model, or stores an empty one.
  explicit ShopProxy(std::string_view proxyName = NAME);

  void OnRegister() override;
  void Save() override;

  const ShopModel& Model() const { return model; }
  /// Null for none; good until the next `LookAdForItem`.
  const ShopInfo* GetItemById(int itemId) const;
  int GetItemAdCnt(int itemId) const;
  /// Counts one rewarded ad that was watched for the item.
  void LookAdForItem(int itemId);

  /// Grants the object and moves it to the end of the unlocked list. Paying is up to the caller.
  void UnlockDressingObject(int id);

  bool IsRedPoint = true;

  // Filled at registration, in table order.
  DataTable<DRDressingRoomObjects> dressingTable;
  DataTable<DRDressRoomClothes> dressClothesTable;
  std::vector<const DRDressingRoomObjects*> unlockDrsObjectList;
  std::vector<const DRDressingRoomObjects*> lockDrsObjectList;
  std::vector<const DRDressRoomClothes*> dressClothesList;

 private:
  ShopModel model;
};

}  // namespace modara
