/*
 * Moves a proxy's JSON text in and out of the settings store under `proxyName`. `Store` only sets
 * the text there; `Save` then saves the store as a whole.
 */
#include "foundation/data/proxies/base_proxy.h"

#include "engine/base/log.h"
#include "foundation/game_entry.h"
#include "framework/settings/setting_service.h"

namespace modara {

void BaseProxy::Save() { GameEntry::Setting->Save(); }

void BaseProxy::Store(std::string json) const {
  GameEntry::Setting->SetString(proxyName, std::move(json));
}

bool BaseProxy::ReadStored(const std::function<void(std::string_view)>& read) const {
  SettingService& settings = *GameEntry::Setting;
  if (!settings.Has(proxyName)) return false;
  const std::string json = settings.GetString(proxyName);
  try {
    read(json);
    return true;
  } catch (const ContentError& error) {
    // Copied aside at once, because the proxy's next `Store` overwrites the text under its own
    // key.
    settings.SetString(proxyName + ".damaged", json);
    Log::Alert(LogType::Error, fmt::format("the stored {} is damaged and starts anew ({})",
                                           proxyName, error.what()));
    return false;
  }
}

}  // namespace modara
