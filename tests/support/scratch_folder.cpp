/*
 * Creates the folder on construction and deletes the whole tree on destruction.
 */
#include "support/scratch_folder.h"

#include <cstdlib>
#include <filesystem>

#include "engine/base/error.h"

namespace modara {

ScratchFolder::ScratchFolder() : path(std::filesystem::temp_directory_path() / "modara-XXXXXX") {
  // mkdtemp overwrites the six X in place, so `path` ends up holding the real name.
  if (!mkdtemp(path.data())) throw Error("Can't make the folder {}.", path);
}

ScratchFolder::~ScratchFolder() {
  std::error_code leftBehind;
  std::filesystem::remove_all(path, leftBehind);
}

}  // namespace modara
