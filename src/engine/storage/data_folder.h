#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace modara {

class KeyValueStore;

/// The folder in which the player's data persists, held against other processes for as long as
/// this object lives. The engine owns the one that is open.
class DataFolder {
 public:
  /// Makes the folder and locks it. Throws an `Error` that names it when another process holds it.
  /// With an empty path nothing persists; nor when the folder can't be made, which stderr is told.
  explicit DataFolder(std::string path);
  ~DataFolder();
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;

  /// The path of a file in the open folder; empty when nothing persists.
  static std::string PathOf(std::string_view name);

 private:
  friend KeyValueStore& Prefs();

  std::string path;
  int lock = -1;
  std::unique_ptr<KeyValueStore> prefs;
};

}  // namespace modara
