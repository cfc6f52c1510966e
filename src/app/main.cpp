#include <CLI/CLI.hpp>
#include <cstdio>

#include "app/game.h"
#include "app/game_options.h"
#include "engine/core/heap.h"
#include "engine/platform/window.h"
#include "engine/ui/text/font_face.h"
#include "host/locale.h"

namespace {

/// About what the launch page and its preload take in textures, pictures being read and the screen.
constexpr std::size_t kFirstScreensMemory = 64 << 20;

}  // namespace

int main(int argc, char** argv) try {
  using namespace modara;

  CLI::App program("Modara: walk the runway, dress up and strike a pose.", "modara");
  const std::optional<GameOptions> options = GameOptions::Parse(program, argc, argv);
  if (!options) return 0;

  // Beside the window's making, which is most of the wait for the first picture.
  FontFace::ListFontsAhead();
  const HeapWarmUp heap(kFirstScreensMemory);
  Window window("Modara", options->size);
  Game game({.assetsFolder = options->assetsFolder,
             .dataFolder = options->dataFolder,
             .screenSize = window.PictureSize()},
            options->host, {.locale = host::EnvironmentLocale()});
  window.Run(game.GetEngine());
  return 0;
} catch (const std::exception& error) {
  std::fprintf(stderr, "modara: %s\n", error.what());
  return modara::kExitBadStart;
}
