#include "engine/core/assets.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <map>
#include <thread>
#include <utility>

#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/core/engine.h"

namespace modara {
namespace {

using Key = std::pair<std::type_index, std::string>;

std::map<Key, Asset<void>> cache;

/// An asset being read on a thread of its own. It is joined, not detached, so that none is still
/// running when the engine ends.
struct Reading {
  explicit Reading(std::function<std::function<Asset<void>()>()> work)
      : thread([this, work = std::move(work)] {
          try {
            finish = work();
          } catch (...) {
            error = std::current_exception();
          }
        }) {}
  ~Reading() { Finish(); }
  Reading(const Reading&) = delete;
  Reading& operator=(const Reading&) = delete;

  void Finish() {
    if (thread.joinable()) thread.join();
  }

  std::function<Asset<void>()> finish;
  std::exception_ptr error;
  std::thread thread;
};

std::map<Key, std::unique_ptr<Reading>> reading;

/// Whether `UnloadUnused` has yet to see the frame's doomed objects go.
bool unloadPending = false;

void DropUnused() {
  const auto isUnused = [](const auto& entry) { return entry.second.use_count() == 1; };
  // Dropping a material may leave its texture unused.
  while (std::erase_if(cache, isUnused) > 0) {
  }
}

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
  DropUnused();
  unloadPending = true;
  Unloaded().Emit();
}

void Assets::FinishUnload() {
  if (!std::exchange(unloadPending, false)) return;
  DropUnused();
  // What this frees stays in the heap (see `KeepFreedMemory`), where the next scene's first
  // drawing finds its buffers. Given back to the system, it cost that frame some milliseconds of
  // page faults and left the lap's peak where it was.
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

bool Assets::IsReading(std::type_index type, const std::string& path) {
  return reading.contains({type, path});
}

void Assets::StartReading(std::type_index type, const std::string& path,
                          std::function<std::function<Asset<void>()>()> work) {
  reading.emplace(Key{type, path}, std::make_unique<Reading>(std::move(work)));
}

Asset<void> Assets::FinishReading(std::type_index type, const std::string& path) {
  const auto found = reading.find({type, path});
  if (found == reading.end()) return nullptr;
  const std::unique_ptr<Reading> read = std::move(found->second);
  reading.erase(found);
  read->Finish();
  if (read->error) std::rethrow_exception(read->error);
  return read->finish();
}

void Assets::Clear() {
  reading.clear();
  cache.clear();
  unloadPending = false;
}

}  // namespace modara
