#include "bridge/components.h"

#include "bridge/ads/ugui_form_with_ad.h"
#include "bridge/services/android/vibrate_manager.h"
#include "bridge/services/attribution_manager.h"
#include "bridge/services/bridge_helper.h"
#include "bridge/services/file_log_helper.h"
#include "bridge/services/images/web_image_loader.h"
#include "bridge/services/store/launch_panels.h"
#include "bridge/services/store/pnl_anti_addict.h"
#include "engine/scene/component_types.h"

namespace modara {

void AddBridgeComponents() {
  ComponentTypes::Add<AdInfoFlow, AttributionManager, BridgeHelper, CommonImageLoader,
                      FileLogHelper, PnlAgeTip, PnlAntiAddict, PnlLaunchAgreement, UGuiFormWithAd,
                      VibrateManager>();
}

}  // namespace modara
