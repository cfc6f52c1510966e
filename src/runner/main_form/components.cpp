/*
 * Registers the main form's component types with `ComponentTypes` in a single call; a new
 * component of this form belongs in the same list.
 */
#include "runner/main_form/components.h"

#include "engine/scene/component_types.h"
#include "runner/main_form/game_props_inner_ui.h"
#include "runner/main_form/main_ui_dialog.h"
#include "runner/main_form/swipe_guide_ui.h"
#include "runner/main_form/ui_main_form.h"

namespace modara {

void AddMainFormComponents() {
  ComponentTypes::Add<GamePropItem, GamePropsInnerUI, MainUIDialog, SwipeGuideUI, UIMainForm>();
}

}  // namespace modara
