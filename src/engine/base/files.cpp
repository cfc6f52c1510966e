#include "engine/base/files.h"

#include <sys/stat.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include "engine/base/error.h"

namespace modara {
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

std::string LastError() { return std::generic_category().message(errno); }

}  // namespace

std::string ReadFile(const std::string& path) {
  const File file(std::fopen(path.c_str(), "rb"), std::fclose);
  if (!file) throw ContentError("{}: {}", path, LastError());
  // Read in one piece at the size that the file has, since growing the text block by block
  // copies a music file several times over. A file that has no size, or grows, is read on.
  std::string bytes;
  struct stat facts {};
  if (fstat(fileno(file.get()), &facts) == 0 && facts.st_size > 0) {
    bytes.resize(static_cast<size_t>(facts.st_size));
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file.get()));
  }
  std::array<char, 1 << 16> block;
  while (const size_t count = std::fread(block.data(), 1, block.size(), file.get())) {
    bytes.append(block.data(), count);
  }
  if (std::ferror(file.get())) throw ContentError("{}: {}", path, LastError());
  return bytes;
}

void WriteFile(const std::string& path, std::string_view bytes) {
  std::error_code reportedByOpen;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), reportedByOpen);
  const File file(std::fopen(path.c_str(), "wb"), std::fclose);
  const bool written =
      file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
      std::fflush(file.get()) == 0;
  if (!written) throw Error("{}: {}", path, LastError());
}

bool FileExists(const std::string& path) {
  std::error_code meansAbsent;
  return std::filesystem::is_regular_file(path, meansAbsent);
}

std::string ProgramFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace modara
