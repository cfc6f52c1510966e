/*
 * Registers the component types of the screens by name of their classes, in one call. The debug,
 * settings and reward screens keep lists of their own, which are added from here too. A new screen
 * component must join one of these lists, or templates can't use it.
 */
#include "screens/components.h"

#include "engine/scene/component_types.h"
#include "screens/debug/components.h"
#include "screens/fail/extra_reward_dialog.h"
#include "screens/fail/fail_dialog.h"
#include "screens/leaderboard/leader_board_ui.h"
#include "screens/leaderboard/rank_cell.h"
#include "screens/map/map_item_ui.h"
#include "screens/map/map_ui.h"
#include "screens/photo/comment_cell.h"
#include "screens/photo/photo_ui.h"
#include "screens/photo/success_photo_ui.h"
#include "screens/rewards/components.h"
#include "screens/settings/components.h"
#include "screens/success/success_dialog.h"
#include "screens/success/unlock_clothes_dialog.h"
#include "screens/theme/new_theme_level_item.h"
#include "screens/theme/new_theme_ui.h"

namespace modara {

void AddScreenComponents() {
  ComponentTypes::Add<SuccessDialog, UnlockClothesDialog, MapUI, MapItemUI>();
  ComponentTypes::Add<PhotoUI, SuccessPhotoUI, CommentCell>();
  ComponentTypes::Add<FailDialog, ExtraRewardDialog>();
  ComponentTypes::Add<LeaderBoardUI, RankCell>();
  ComponentTypes::Add<NewThemeUI, NewThemeLevelItem>();
  // These three cover the folders that have a components file of their own.
  AddDebugComponents();
  AddSettingsComponents();
  AddRewardComponents();
}

}  // namespace modara
