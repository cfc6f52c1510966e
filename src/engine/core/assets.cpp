#include "engine/core/assets.h"

#include <malloc.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/core/engine.h"

namespace modara {
namespace {

std::map<std::pair<std::type_index, std::string>, Asset<void>> cache;

}  // namespace

std::string Assets::File(std::string_view path, std::string_view extension) {
  const std::string name = fmt::format("{}{}", path, extension);
  FileWanted().Emit(name);
  return fmt::format("{}/{}", Engine::Current().Options().assetsFolder, name);
}

Signal<const std::string&>& Assets::FileWanted() {
  static Signal<const std::string&> signal;
  return signal;
}

bool Assets::Exists(std::string_view path, std::string_view extension) {
  return FileExists(File(path, extension));
}

std::vector<std::string> Assets::List(std::string_view beginning, std::string_view extension) {
  const std::string root = File("", "");
  const std::filesystem::path folder = std::filesystem::path(File(beginning, "")).parent_path();
  std::vector<std::string> paths;
  std::error_code meansNone;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, meansNone)) {
    const std::string file = entry.path().string().substr(root.size());
    if (file.starts_with(beginning) && file.ends_with(extension)) {
      paths.push_back(file.substr(0, file.size() - extension.size()));
    }
  }
  std::ranges::sort(paths);
  return paths;
}

void Assets::UnloadUnused() {
  const auto isUnused = [](const auto& entry) { return entry.second.use_count() == 1; };
  // Dropping a material may leave its texture unused.
  while (std::erase_if(cache, isUnused) > 0) {
  }
  Unloaded().Emit();
  // The engine keeps freed memory for the next frame's use (see `KeepFreedMemory`); a scene's
  // worth is given back here, once, where the next frame pays for it only with a few page faults.
  malloc_trim(0);
}

Signal<>& Assets::Unloaded() {
  static Signal<> signal;
  return signal;
}

Asset<void> Assets::Cached(std::type_index type, const std::string& path) {
  const auto found = cache.find({type, path});
  return found == cache.end() ? nullptr : found->second;
}

void Assets::Keep(std::type_index type, const std::string& path, Asset<void> asset) {
  cache[{type, path}] = std::move(asset);
}

void Assets::Clear() { cache.clear(); }

}  // namespace modara
