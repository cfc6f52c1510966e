/*
 * Lists, replaces and removes files for the bake, leaving no half-written file under a final name
 * and no empty folders behind.
 */
#include "bake/driver/disk.h"

#include <algorithm>
#include <filesystem>

#include "engine/base/files.h"

namespace modara::bake {

namespace fs = std::filesystem;

std::vector<std::string> FilesBelow(const std::string& folder) {
  std::vector<std::string> files;
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const std::string name = entry.path().filename();
    if (!entry.is_regular_file() || name.starts_with('.') || name.ends_with('~')) continue;
    // Cuts the folder and its slash: "/c/a/b.txt" below "/c" gives "a/b.txt".
    files.push_back(entry.path().string().substr(folder.size() + 1));
  }
  std::sort(files.begin(), files.end());
  return files;
}

void UpdateFile(const std::string& file, std::string_view bytes) {
  std::error_code missing;
  // For a missing file the size is the largest possible value, so the comparison fails and the
  // file is written.
  if (fs::file_size(file, missing) == bytes.size() && ReadFile(file) == bytes) return;

  // The final "~" makes FilesBelow skip a leftover from an interrupted write.
  const std::string partial = file + "~";
  WriteFile(partial, bytes);
  fs::rename(partial, file);
}

void RemoveFile(const std::string& file, const std::string& root) {
  fs::remove(file);
  std::error_code notEmpty;
  // Climbs until a folder isn't empty. `file` must lie below `root`, spelled the same way, or the
  // climb would not stop there.
  fs::path folder = fs::path(file).parent_path();
  while (folder != root && fs::remove(folder, notEmpty)) folder = folder.parent_path();
}

}  // namespace modara::bake
