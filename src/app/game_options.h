#pragma once

#include <optional>
#include <string>

#include "engine/base/math.h"
#include "host/host_settings.h"

namespace CLI {
class App;
}

namespace modara {

/// The exit code for a wrong option, file or folder, or a missing display.
inline constexpr int kExitBadStart = 2;

/// What the command line says about the game.
struct GameOptions {
  std::string dataFolder;
  std::string assetsFolder;
  std::optional<IVec2> size;
  HostSettings host;

  /// Adds the game's options to those that `program` already has, and reads them all. Nothing when
  /// the command line only asked for the help or the version, which has then been printed. Throws
  /// an `Error`, one line long, that names a wrong option, host file or assets folder.
  static std::optional<GameOptions> Parse(CLI::App& program, int argc, char** argv);

  /// The baked content beside the running program's folder.
  static std::string DefaultAssetsFolder();
};

}  // namespace modara
