#pragma once

#include <string>

#include "engine/platform/device.h"

namespace modara {

/// The game server's constants.
struct ServerDef {
  /// With no trailing slash; empty when the build has none, and then every request fails.
  static std::string ServerAddress() { return Device::Setting("gameServer"); }
  /// For trying the server by hand; no request uses it.
  static std::string TestToken() { return Device::Setting("testToken"); }

  static constexpr char UrlSendKeyEvent[] =
      "/lumenfolio_v3/vertix_general/vivid_morlaine/set_ringtone_event";
  static constexpr char TokenKey[] = "_token";
  static constexpr char KeyActionGameLevel[] = "game_level";
  static constexpr int ResultCodeOK = 2000;
  /// In seconds.
  static constexpr float TimeOut = 15;
};

}  // namespace modara
