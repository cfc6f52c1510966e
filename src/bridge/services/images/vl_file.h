#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/files.h"

namespace modara {

/// File operations. A failure throws an `Error` that names the file.
struct VLFile {
  static bool Exists(const std::string& path) { return FileExists(path); }
  /// False when there was no such file.
  static bool Delete(const std::string& path);
  /// Fails when the destination exists.
  static void Copy(const std::string& sourceFileName, const std::string& destFileName);
  /// In Unix seconds.
  static int64_t GetLastWriteTime(const std::string& path);

  static std::string ReadAllText(const std::string& path) { return ReadFile(path); }
  static std::string ReadAllBytes(const std::string& path) { return ReadFile(path); }
  static void WriteAllText(const std::string& path, std::string_view data) {
    WriteFile(path, data);
  }
  static void WriteAllBytes(const std::string& path, std::string_view data) {
    WriteFile(path, data);
  }
};

/// Folder operations, which fail in the same way.
struct VLDirectory {
  static bool Exists(const std::string& path);
  /// Makes its parents too.
  static void CreateDirectory(const std::string& path);
  /// False when there was no such folder.
  static bool Delete(const std::string& path, bool recursive);
};

}  // namespace modara
