/*
 * Brings the game up in a fixed order: engine, facts about the device, host, component types and
 * last the start-up scene.
 */
#include "app/game.h"

#include "app/components.h"
#include "engine/platform/desktop.h"
#include "engine/platform/device.h"
#include "engine/scene/scenes.h"

namespace modara {

Game::Game(EngineOptions engineOptions, HostSettings hostSettings, Host::Options hostOptions)
    : engine(std::move(engineOptions)) {
  DeviceFacts& device = Device::Facts();
  device.name = Desktop::MachineName();
  device.operatingSystem = Desktop::OperatingSystem();
  device.appId = "com.modara.game";
  device.appVersion = MODARA_VERSION;
  host = Host::Start(std::move(hostSettings), hostOptions);

  // Must come before the load, since a scene can name these types.
  AddAllComponents();
  Scenes::Load(kStartScene);
}

}  // namespace modara
