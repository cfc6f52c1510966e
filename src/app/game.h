#pragma once

#include "engine/core/engine.h"
#include "host/host.h"

namespace modara {

/// The whole game, with its start-up scene loaded and waiting for its first frame. Destroying it
/// quits. A process runs one game.
class Game {
 public:
  static constexpr const char* kStartScene = "Scenes/Start";

  /// Throws when the data folder is in use or the start-up scene can't be loaded.
  Game(EngineOptions engineOptions, HostSettings hostSettings, Host::Options hostOptions);

  Engine& GetEngine() { return engine; }
  Host& GetHost() { return *host; }

 private:
  Engine engine;
  Ref<Host> host;
};

}  // namespace modara
