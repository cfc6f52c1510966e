#include "engine/storage/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/storage/prefs.h"

namespace modara {
namespace {

DataFolder* openFolder = nullptr;

/// The lock is on the folder itself, and ends with the process however that ends. -1 when there can
/// be no such folder.
int Lock(const std::string& path) {
  std::error_code error;
  std::filesystem::create_directories(path, error);
  const int folder = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) {
    const std::string reason = error ? error.message() : std::strerror(errno);
    Log::Alert(
        LogType::Error,
        fmt::format("the data folder {} cannot be used ({}); nothing will be saved", path, reason));
    return -1;
  }
  // Any other failure means a file system without locks, which is no reason not to play.
  if (::flock(folder, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    ::close(folder);
    throw Error("the data folder {} is in use by another process", path);
  }
  return folder;
}

}  // namespace

DataFolder::DataFolder(std::string folder) : path(std::move(folder)) {
  if (!path.empty()) lock = Lock(path);
  if (lock < 0) path.clear();
  openFolder = this;
  prefs = std::make_unique<KeyValueStore>();
  prefs->Open(PathOf("prefs.json"));
}

DataFolder::~DataFolder() {
  prefs.reset();
  openFolder = nullptr;
  if (lock >= 0) ::close(lock);
}

std::string DataFolder::PathOf(std::string_view name) {
  if (!openFolder || openFolder->path.empty()) return {};
  return fmt::format("{}/{}", openFolder->path, name);
}

KeyValueStore& Prefs() {
  if (!openFolder) throw Error("the prefs are used while no data folder is open");
  return *openFolder->prefs;
}

}  // namespace modara
