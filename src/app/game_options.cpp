/*
 * Turns the command line into checked options. The parser first fills plain strings; then the size
 * and the host file are converted, an empty data folder gets its default, and the assets folder is
 * tested. Whatever is wrong is thrown, so a returned value has passed all of these steps.
 */
#include "app/game_options.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <filesystem>

#include "app/game.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/platform/desktop.h"
#include "engine/scene/scenes.h"

namespace modara {
namespace {

constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;

// Returns 0, which is outside the range, for anything wrong. The number must take up the whole
// text, so "720p" fails; one too big for an int leaves `side` at 0 and fails too.
int ParseSide(std::string_view text) {
  int side = 0;
  const char* end = text.data() + text.size();
  const bool whole = std::from_chars(text.data(), end, side).ptr == end;
  return whole && side >= kSmallestSide && side <= kLargestSide ? side : 0;
}

IVec2 ParseSize(std::string_view text) {
  const size_t cross = text.find('x');
  const IVec2 size(ParseSide(text.substr(0, cross)), ParseSide(text.substr(cross + 1)));
  // The test for a missing x is needed: `npos` + 1 wraps to 0, so "720" alone would be read as
  // both width and height.
  if (cross == std::string_view::npos || size.x == 0 || size.y == 0) {
    throw Error("--size {}: expected WxH, each from {} to {}", text, kSmallestSide, kLargestSide);
  }
  return size;
}

}  // namespace

std::string GameOptions::DefaultAssetsFolder() {
  return std::filesystem::path(ProgramFolder()).parent_path() / "assets";
}

std::optional<GameOptions> GameOptions::Parse(CLI::App& program, int argc, char** argv) {
  GameOptions options{.assetsFolder = DefaultAssetsFolder()};
  std::string hostFile, size;
  program
      .add_option("--data", options.dataFolder,
                  "Where progress is kept (default: $XDG_DATA_HOME/modara)")
      ->type_name("DIR");
  program.add_option("--assets", options.assetsFolder, "The baked content")->type_name("DIR");
  program.add_option("--host", hostFile, "A JSON file that sets how the phone behaves")
      ->type_name("FILE");
  program.add_option("--size", size, "The size of the picture, in pixels")->type_name("WxH");
  program.set_version_flag("--version", "Modara " MODARA_VERSION);
  try {
    program.parse(argc, argv);
  } catch (const CLI::Success& helpOrVersion) {
    program.exit(helpOrVersion);
    return std::nullopt;
  }

  if (!size.empty()) options.size = ParseSize(size);
  if (!hostFile.empty()) options.host = HostSettings::Load(hostFile);
  if (options.dataFolder.empty()) options.dataFolder = Desktop::DataFolderFor("modara");
  // The start-up scene stands for the whole folder: if it is there, the content is taken to be
  // baked.
  if (!FileExists(
          fmt::format("{}/{}{}", options.assetsFolder, Game::kStartScene, Scenes::kExtension))) {
    throw Error("{}: this is not a folder of Modara's baked content", options.assetsFolder);
  }
  return options;
}

}  // namespace modara
