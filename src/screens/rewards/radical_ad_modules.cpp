/*
 * Decides which tiles appear at the sides of the main screen, and where. A refresh runs on opening
 * and on each level change: it empties the slots, places the fixed entries, then deals the
 * remaining slots to the reward modules in the order that the manager lists them.
 */
#include "screens/rewards/radical_ad_modules.h"

#include <algorithm>

#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "foundation/constant.h"
#include "screens/rewards/module_entries.h"

namespace modara {

void RadicalAdModules::Describe(Fields& fields) {
  fields.Required("allPositions", allPositions);
  fields.Required("allLocalEntrys", allLocalEntrys);
  fields.Required("allAdModuleEntrys", allAdModuleEntrys);
}

void RadicalAdModules::OnOpen(const UserData& userData) {
  InnerForm::OnOpen(userData);
  // Kept as a member because `OnClose` must hand the same delegate back to remove it.
  levelListener = {*this, &RadicalAdModules::OnLevelChange};
  EventManager::Instance().AddEventListener(Constant::Event::LevelChange, levelListener);
  RefreshModulePosition();
}

void RadicalAdModules::OnClose(const UserData& userData) {
  EventManager::Instance().RemoveEventListener(Constant::Event::LevelChange, levelListener);
  InnerForm::OnClose(userData);
}

void RadicalAdModules::OnLevelChange(const EventArgs& /*args*/) { RefreshModulePosition(); }

void RadicalAdModules::RefreshModulePosition() {
  // Everything is emptied and hidden first, since `Place` refuses a slot that is still held, and
  // an entry that gets no slot must not stay visible from the last refresh.
  for (const Ref<AdModulePosition>& position : allPositions) position->Clear();
  for (const Ref<LocalModuleEntry>& entry : allLocalEntrys) entry->Object().SetActive(false);
  for (const Ref<AdModuleEntry>& entry : allAdModuleEntrys) entry->Object().SetActive(false);

  std::vector<int> taken;
  for (const Ref<LocalModuleEntry>& entry : allLocalEntrys) {
    if (!entry->Show()) continue;
    taken.push_back(entry->LocalPositionIndex);
    Place(entry->LocalPositionIndex, *entry);
  }
  std::vector<int> free;
  for (const Ref<AdModulePosition>& position : allPositions) {
    if (std::ranges::find(taken, position->PositionIndex) == taken.end()) {
      free.push_back(position->PositionIndex);
    }
  }

  // Counts the free slots used. With slots 0 to 5 and fixed entries at 0 and 5, the modules get 1,
  // 2, 3 and 4, and a fifth finds none.
  size_t k = 0;
  for (const DRAdModule* row : AdModuleManager::Instance().GetHomePageEntrys()) {
    if (k == free.size()) break;
    const auto type = static_cast<AdModuleEnum>(row->ModuleType);
    const auto entry = std::ranges::find_if(
        allAdModuleEntrys, [type](const Ref<AdModuleEntry>& e) { return e->ModuleType == type; });
    // A module without a tile on this screen is skipped before `k` rises, so it leaves no gap.
    if (entry == allAdModuleEntrys.end()) continue;
    Place(free[k++], **entry);
  }
}

void RadicalAdModules::Place(int index, ModuleEntry& entry) {
  if (index < 0 || index >= std::ssize(allPositions)) return;
  AdModulePosition& position = *allPositions[index];
  if (position.HasElement()) return;
  position.SetEntry(entry);
}

}  // namespace modara
