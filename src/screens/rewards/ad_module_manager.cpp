/*
 * Reads the module and prize tables in `Init` and answers look-ups from two maps keyed by module
 * kind. Until `Init` has run, the look-ups find nothing. The maps hold pointers to table rows, so
 * the rows must outlive them. A further `Init` rebuilds the prize lists, so a list pointer from
 * `GetModuleReward` must not be kept across it.
 */
#include "screens/rewards/ad_module_manager.h"

#include <algorithm>

#include "engine/base/error.h"
#include "foundation/data/proxies/user_proxy.h"
#include "foundation/data/tables/tables.h"

namespace modara {

void AdModuleManager::Init() {
  dRAdModules = TableOf<DRAdModule>().All();
  dRRewardRnds = TableOf<DRRewardRnd>().All();

  adModuleMap.clear();
  for (const DRAdModule* row : dRAdModules) {
    const auto type = static_cast<AdModuleEnum>(row->ModuleType);
    if (!adModuleMap.emplace(type, row).second) {
      throw Error("DataTables/AdModule.txt: row {} is a second row of module type {}", row->Id,
                  row->ModuleType);
    }
  }
  adModuleRewardMap.clear();
  for (const DRRewardRnd* row : dRRewardRnds) {
    adModuleRewardMap[static_cast<AdModuleEnum>(row->Type)].push_back(row);
  }
}

const DRAdModule* AdModuleManager::GetAdModule(AdModuleEnum type) const {
  const auto found = adModuleMap.find(type);
  return found == adModuleMap.end() ? nullptr : found->second;
}

const RewardList* AdModuleManager::GetModuleReward(AdModuleEnum type) const {
  const auto found = adModuleRewardMap.find(type);
  // A list comes into being with its first row, so one that is found here has at least one prize.
  return found == adModuleRewardMap.end() ? nullptr : &found->second;
}

std::vector<const DRAdModule*> AdModuleManager::GetHomePageEntrys() const {
  const int level = ProxyManager::UserProxy()->Level();
  std::vector<const DRAdModule*> offered;
  for (const DRAdModule* row : dRAdModules) {
    // A `ShowLevel` of 0 or less keeps the module off the main screen at every level; a value of 5
    // offers it from level 5 on.
    if (row->ShowLevel > 0 && level >= row->ShowLevel) offered.push_back(row);
  }
  // The smallest `Priority` comes first. The sort is not stable, so rows of equal priority have no
  // promised order.
  std::ranges::sort(offered, {}, &DRAdModule::Priority);
  return offered;
}

bool AdModuleManager::OpenBetweenLevelsForm(
    int /*curlevel*/, const std::function<void()>& /*onAdModuleClose*/) const {
  return false;
}

}  // namespace modara
