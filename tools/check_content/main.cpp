// Loads every baked template and scene as the game would, and names each one that is wrong.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "app/components.h"
#include "engine/base/json.h"
#include "engine/core/assets.h"
#include "engine/core/engine.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "runner/level/layout_check.h"

namespace modara {
namespace {

void Check(const std::filesystem::path& file) {
  // The loaders take the path without its extension, which here serves to choose between them. A
  // file with neither extension passes unread.
  const std::string path = std::filesystem::path(file).replace_extension();
  if (file.extension() == Scenes::kExtension) {
    Scenes::Check(path);
  } else if (file.extension() == Templates::kExtension) {
    const JsonView source = JsonView::Load(Assets::File(path, Templates::kExtension));
    // An abstract template is read as JSON but not loaded. One that doesn't say counts as
    // concrete.
    if (!source["abstract"].Or(false)) Templates::Load(path);
  }
}

int CountFaults(const std::string& folder) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    // Paths are kept relative to the folder that the engine gets as its assets folder.
    files.push_back(entry.path().lexically_relative(folder));
  }
  // A directory is walked in no set order, so sorting keeps the errors in the same order from run
  // to run.
  std::ranges::sort(files);

  AddAllComponents();
  const Engine engine({.assetsFolder = folder});
  int faults = 0;
  for (const std::filesystem::path& file : files) {
    // Caught for each file, so that one fault doesn't hide those in the files after it.
    try {
      Check(file);
    } catch (const std::exception& error) {
      std::fprintf(stderr, "error: %s\n", error.what());
      ++faults;
    }
  }
  // The levels' rules span several files, so they come once every file has loaded.
  if (faults == 0) {
    faults += CheckShippedLevels(
        [](const std::string& fault) { std::fprintf(stderr, "error: %s\n", fault.c_str()); });
  }
  return faults;
}

}  // namespace
}  // namespace modara

int main(int argc, char** argv) {
  if (argc != 2 || !std::filesystem::is_directory(argv[1])) {
    std::fputs("usage: check_content ASSETS_FOLDER\n", stderr);
    return 2;
  }
  // The count itself would be a poor exit code: where eight bits are kept, 256 faults would read
  // as success.
  return modara::CountFaults(argv[1]) == 0 ? 0 : 1;
}
