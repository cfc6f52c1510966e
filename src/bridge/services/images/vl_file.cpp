/*
 * Runs the standard filesystem calls inside `Checked`, so their failures reach callers as the
 * engine's `Error`. The folder test alone takes an error code, and answers false when the path
 * can't be examined.
 */
#include "bridge/services/images/vl_file.h"

#include <chrono>
#include <filesystem>

#include "engine/base/error.h"

namespace modara {
namespace {

namespace fs = std::filesystem;

// Translates only `filesystem_error`; any other exception passes through as it is.
template <class Operation>
auto Checked(const std::string& path, Operation operation) {
  try {
    return operation();
  } catch (const fs::filesystem_error& error) {
    throw Error("{}: {}", path, error.code().message());
  }
}

}  // namespace

bool VLFile::Delete(const std::string& path) {
  return Exists(path) && Checked(path, [&] { return fs::remove(path); });
}

void VLFile::Copy(const std::string& sourceFileName, const std::string& destFileName) {
  // An error names the destination, even when the source is what could not be read.
  Checked(destFileName, [&] { fs::copy_file(sourceFileName, destFileName); });
}

int64_t VLFile::GetLastWriteTime(const std::string& path) {
  const fs::file_time_type written = Checked(path, [&] { return fs::last_write_time(path); });
  // The file clock's epoch differs between platforms, so the time moves to the system clock before
  // it becomes seconds.
  return std::chrono::system_clock::to_time_t(std::chrono::file_clock::to_sys(written));
}

bool VLDirectory::Exists(const std::string& path) {
  std::error_code ignored;
  return fs::is_directory(path, ignored);
}

void VLDirectory::CreateDirectory(const std::string& path) {
  Checked(path, [&] { fs::create_directories(path); });
}

bool VLDirectory::Delete(const std::string& path, bool recursive) {
  // Without `recursive`, a folder that still has content makes `fs::remove` throw.
  return Exists(path) &&
         Checked(path, [&] { return recursive ? fs::remove_all(path) > 0 : fs::remove(path); });
}

}  // namespace modara
