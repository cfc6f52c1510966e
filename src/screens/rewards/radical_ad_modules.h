#pragma once

#include <vector>

#include "foundation/ui/inner_form.h"
#include "foundation/util/event_manager.h"

namespace modara {

class AdModuleEntry;
class AdModulePosition;
class ModuleEntry;
class LocalModuleEntry;

/// The entries at the sides of the main screen. The fixed entries take their own slots; the
/// modules that the player's level offers fill the free ones by priority, and those that find no
/// slot stay hidden. It places them again whenever the level changes while its form is open.
class RadicalAdModules final : public InnerForm {
 public:
  void Describe(Fields& fields) override;

  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

  void RefreshModulePosition();

 private:
  void OnLevelChange(const EventArgs& args);
  /// Nothing happens, and the entry stays hidden, when the slot is missing or taken.
  void Place(int index, ModuleEntry& entry);

  /// A slot's index here is its `PositionIndex`.
  std::vector<Ref<AdModulePosition>> allPositions;
  std::vector<Ref<LocalModuleEntry>> allLocalEntrys;
  std::vector<Ref<AdModuleEntry>> allAdModuleEntrys;
  EventManager::EventDelegate levelListener;
};

}  // namespace modara
