#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

namespace modara {

/// The system calls of a save. Tests override them to make each one fail in turn.
class Disk {
 public:
  virtual ~Disk() = default;
  static Disk& Real();

  virtual int Open(const char* path, int flags);
  virtual ssize_t Write(int file, std::string_view bytes);
  virtual int Sync(int file);
  virtual int Close(int file);
  virtual int Rename(const char* from, const char* to);
};

/// What a replaced file must survive.
enum class Durability { Crash, PowerLoss };

/// Gives `path` the new bytes in one step: whenever the process dies, the file is the old one or
/// the new one. Throws an `Error` that names the failed step.
void ReplaceFile(const std::string& path, std::string_view bytes, Durability durability,
                 Disk& disk);

}  // namespace modara
