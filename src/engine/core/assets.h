#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/base/signal.h"

namespace modara {

/// Shared, read-only content: a mesh, a texture, a clip.
template <class T>
using Asset = std::shared_ptr<const T>;

/// Finds and caches baked content. An asset's path is relative to the assets folder and has no
/// extension ("Models/Gate#3001"); its type knows which files to read. Main loop only.
class Assets {
 public:
  /// The asset at `path`, made by `static Asset<T> T::Load(const std::string& path)` unless it is
  /// cached. Never null: a missing or malformed file is a `ContentError` that names it.
  template <class T>
  static Asset<T> Load(const std::string& path) {
    if (auto cached = Cached(typeid(T), path)) return std::static_pointer_cast<const T>(cached);
    Asset<void> read = FinishReading(typeid(T), path);
    Asset<T> loaded = read ? std::static_pointer_cast<const T>(read) : T::Load(path);
    Keep(typeid(T), path, loaded);
    return loaded;
  }

  /// Work that a thread can do, which returns what is left for the main loop.
  template <class T>
  using Later = std::function<std::function<Asset<T>()>()>;

  /// Starts reading the asset at `path` on a thread of its own, unless it is cached or being read,
  /// so that its `Load` waits only for what is left of the reading, and then finishes it in the
  /// main loop. `T::ReadLater(path)`, called here, finds the files and returns the thread's part.
  /// A failure is thrown by that `Load`, as if it had read the asset itself.
  template <class T>
  static void ReadAhead(const std::string& path) {
    if (Cached(typeid(T), path) || IsReading(typeid(T), path)) return;
    StartReading(typeid(T), path, [work = T::ReadLater(path)]() -> std::function<Asset<void>()> {
      return [finish = work()]() -> Asset<void> { return finish(); };
    });
  }

  /// The file on disk for a path and an extension with its dot.
  static std::string File(std::string_view path, std::string_view extension);
  static bool Exists(std::string_view path, std::string_view extension);

  /// Tells of each file that is looked for, by its name below the assets folder.
  static Signal<const std::string&>& FileWanted();
  /// The paths of that kind that begin with `beginning`, sorted.
  static std::vector<std::string> List(std::string_view beginning, std::string_view extension);

  /// Drops the cached assets that nothing else holds and tells `Unloaded`. Within a frame, it drops
  /// them once more when the frame's doomed objects are gone, so that a scene unloaded in the same
  /// frame lets go of its own.
  static void UnloadUnused();
  /// Tells that a scene's assets have been let go, so that what stays may give back memory that
  /// only its drawing needs.
  static Signal<>& Unloaded();

 private:
  friend class Engine;

  static Asset<void> Cached(std::type_index type, const std::string& path);
  static bool IsReading(std::type_index type, const std::string& path);
  static void StartReading(std::type_index type, const std::string& path,
                           std::function<std::function<Asset<void>()>()> work);
  /// Waits for the reading of that asset and finishes it; null when it isn't being read.
  static Asset<void> FinishReading(std::type_index type, const std::string& path);
  static void Keep(std::type_index type, const std::string& path, Asset<void> asset);
  /// The end of `UnloadUnused`, once the frame's doomed objects are destroyed.
  static void FinishUnload();
  static void Clear();
};

}  // namespace modara
