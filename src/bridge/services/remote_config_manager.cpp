/*
 * Fills two public values when the component starts: the mail from a device setting, the switch
 * from fixed JSON.
 */
#include "bridge/services/remote_config_manager.h"

#include "engine/platform/device.h"

namespace modara {

void RemoteConfigManager::OnStart() {
  feedbackMail = Device::Setting("supportMail");
  evaluationShouldShow =
      R"({"ios":{"version":0,"should_show":false},"android":{"version":0,"should_show":false}})";
}

}  // namespace modara
