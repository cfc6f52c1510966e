/*
 * Registers the component types of the reward screens, and of the tiles that lead to them, with
 * the engine in a single call.
 */
#include "screens/rewards/components.h"

#include "engine/scene/component_types.h"
#include "screens/popup/general_reward_dialog.h"
#include "screens/rewards/big_treasure_ui.h"
#include "screens/rewards/chest9_ui_test.h"
#include "screens/rewards/chest_cell.h"
#include "screens/rewards/luck_spin_ui.h"
#include "screens/rewards/module_entries.h"
#include "screens/rewards/open_chest_dialog.h"
#include "screens/rewards/radical_ad_modules.h"
#include "screens/rewards/scratch_card_ui.h"
#include "screens/rewards/scratch_cell.h"
#include "screens/rewards/spin_cell_test.h"
#include "screens/rewards/treasure_chest9_ui.h"

namespace modara {

// Types are registered by being named as template arguments, so a new component of these screens
// needs its header included above and its name in one of these lists.
void AddRewardComponents() {
  ComponentTypes::Add<AdModuleEntry, AdModulePosition, LocalModuleEntry, RadicalAdModules>();
  ComponentTypes::Add<GeneralRewardDialog, LuckSpinUI, SpinCellTest>();
  ComponentTypes::Add<Chest9UITest, ChestCell, OpenChestDialog, TreasureChest9UI>();
  ComponentTypes::Add<BigTreasureUI, ScratchCardUI, ScratchCell, ScratchGuideHand>();
}

}  // namespace modara
