#include "engine/core/assets.h"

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

void Assets::UnloadUnused() {
  const auto isUnused = [](const auto& entry) { return entry.second.use_count() == 1; };
  // Dropping a material may leave its texture unused.
  while (std::erase_if(cache, isUnused) > 0) {
  }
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
