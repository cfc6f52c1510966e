#pragma once

#include "foundation/constant.h"
#include "foundation/data/assets/asset_utility.h"
#include "framework/config/config_service.h"

namespace modara {

/// Loads a configuration by its name.
struct ConfigExtension {
  /// `ConfigLoaded` or `ConfigFailed` follows, unless the name is empty.
  static void LoadConfig(ConfigService& configComponent, const std::string& configName,
                         bool fromBytes, UserData userData = {}) {
    if (configName.empty()) return;
    configComponent.Load({configName, AssetUtility::GetConfigAsset(configName, fromBytes),
                          Constant::AssetPriority::ConfigAsset, std::move(userData)});
  }
};

}  // namespace modara
