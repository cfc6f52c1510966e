/*
 * Registers the component types of the debug screens in one list. AddScreenComponents calls it, so
 * a new debug component needs only its include and an entry here.
 */
#include "screens/debug/components.h"

#include "engine/scene/component_types.h"
#include "screens/debug/clear_user_data_dialog.h"
#include "screens/debug/debug_ab_test_panel.h"
#include "screens/debug/debug_buttons.h"
#include "screens/debug/debug_dialog.h"
#include "screens/debug/show_fps.h"
#include "screens/debug/tessary_back_door_ui.h"

namespace modara {

void AddDebugComponents() {
  ComponentTypes::Add<ClearUserDataDialog, DebugABTestButton, DebugABTestGroup, DebugABTestPanel,
                      DebugButton, DebugDialog, DebugStatusButton, ShowFPS, TessaryBackDoorUI>();
}

}  // namespace modara
