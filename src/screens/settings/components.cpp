/*
 * Registers the component types of the settings screens in one call; a screen added here has to
 * join the list.
 */
#include "screens/settings/components.h"

#include "engine/scene/component_types.h"
#include "screens/settings/check_netwalk_dialog.h"
#include "screens/settings/revoke_dialog.h"
#include "screens/settings/score_guide_ui.h"
#include "screens/settings/setting_dialog.h"

namespace modara {

void AddSettingsComponents() {
  ComponentTypes::Add<CheckNetwalkDialog, RevokeDialog, ScoreGuideUI, SettingDialog>();
}

}  // namespace modara
