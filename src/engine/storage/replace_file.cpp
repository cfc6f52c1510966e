/*
 * Replaces a file by writing a draft beside it and renaming that over the target, so a reader
 * finds either the old contents or the new. System calls go through `Disk`, apart from the
 * clean-up after a failure, and failures become an `Error` with the reason from errno.
 */
#include "engine/storage/replace_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <utility>

#include "engine/base/error.h"

namespace modara {
namespace {

void Check(bool succeeded, std::string_view step, const std::string& path) {
  // Relies on errno still being that of the failed call, so nothing that may change it can come
  // between.
  if (!succeeded) throw Error("cannot {} {}: {}", step, path, std::strerror(errno));
}

/// An open file or folder whose every failure throws.
class OpenFile {
 public:
  OpenFile(Disk& disk, std::string name, int flags)
      : disk(disk), path(std::move(name)), file(disk.Open(path.c_str(), flags | O_CLOEXEC)) {
    Check(file >= 0, "open", path);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() {
    if (file >= 0) ::close(file);
  }

  void Write(std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t written = disk.Write(file, bytes);
      if (written < 0 && errno == EINTR) continue;
      // Zero counts as failure too, or the loop might never end. A short write just continues with
      // the remaining bytes.
      Check(written > 0, "write", path);
      bytes.remove_prefix(static_cast<size_t>(written));
    }
  }

  // Some file systems have nothing to sync, and say so with EINVAL.
  void Sync() { Check(disk.Sync(file) == 0 || errno == EINVAL, "sync", path); }
  // The descriptor is given up before the result is checked, so the destructor doesn't close it a
  // second time when this throws.
  void Close() { Check(disk.Close(std::exchange(file, -1)) == 0, "close", path); }

 private:
  Disk& disk;
  // Must be declared before `file`, whose initializer opens this path.
  std::string path;
  int file;
};

}  // namespace

Disk& Disk::Real() {
  static Disk disk;
  return disk;
}

int Disk::Open(const char* path, int flags) { return ::open(path, flags, 0644); }
ssize_t Disk::Write(int file, std::string_view bytes) {
  return ::write(file, bytes.data(), bytes.size());
}
int Disk::Sync(int file) { return ::fsync(file); }
int Disk::Close(int file) { return ::close(file); }
int Disk::Rename(const char* from, const char* to) { return std::rename(from, to); }

void ReplaceFile(const std::string& path, std::string_view bytes, Durability durability,
                 Disk& disk) {
  const std::string draft = path + ".tmp";
  try {
    OpenFile file(disk, draft, O_WRONLY | O_CREAT | O_TRUNC);
    file.Write(bytes);
    // Syncing before the rename keeps the new name from pointing at data that a power loss has cut
    // short.
    if (durability == Durability::PowerLoss) file.Sync();
    file.Close();
    Check(disk.Rename(draft.c_str(), path.c_str()) == 0, "replace", path);
  } catch (const Error&) {
    ::unlink(draft.c_str());
    throw;
  }
  if (durability == Durability::PowerLoss) {
    // The rename itself is recorded in the folder, which needs its own sync. A bare "prefs.json"
    // has an empty parent path, hence `absolute`.
    OpenFile(disk, std::filesystem::absolute(path).parent_path(), O_RDONLY | O_DIRECTORY).Sync();
  }
}

}  // namespace modara
