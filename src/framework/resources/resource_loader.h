#pragma once

#include <functional>
#include <string>
#include <type_traits>

#include "engine/base/error.h"
#include "engine/base/type_name.h"
#include "engine/base/user_data.h"
#include "engine/core/assets.h"
#include "engine/scene/templates.h"

namespace modara {

enum class AssetKind { NotExisting, Asset, Binary };

/// How a loaded `T` is held: a template (`SceneObject`) by `Ref`, anything else as an `Asset`.
template <class T>
using Loaded = std::conditional_t<std::is_same_v<T, SceneObject>, Ref<SceneObject>, Asset<T>>;

/// How a load is asked for.
struct LoadOptions {
  /// Recorded only: loads finish in the order in which they were asked for.
  int priority = 0;
  /// Comes back in every callback.
  UserData userData = {};
};

/// What a finished load hands to its callback.
struct LoadSuccess {
  std::string name;
  /// A `Loaded<T>`; empty for a scene.
  UserData asset;
  float seconds = 0;
  UserData userData;

  /// Null when the asset is of another type.
  template <class T>
  Loaded<T> As() const {
    return asset.Or<Loaded<T>>(nullptr);
  }
};

/// Why a load failed, as its failure callback is told.
struct LoadFailure {
  enum class Status { NotExisting, AssetError };

  std::string name;
  Status status = Status::AssetError;
  std::string message;
  UserData userData;
};

/// Any of them may be unset. They run on a later frame, so they capture `Ref`s.
struct LoadCallbacks {
  std::function<void(const LoadSuccess&)> success = {};
  std::function<void(const LoadFailure&)> failure = {};
  std::function<void(const std::string& name, float progress, const UserData&)> progress = {};
};

/// Where the framework gets its assets and scenes, by project path ("Assets/.../Name.prefab").
/// A file that fails to load is named on stderr, with the reason.
class ResourceLoader {
 public:
  /// What the name looks like; it doesn't ask whether the file exists.
  virtual AssetKind HasAsset(const std::string& assetName) const = 0;

  /// Finishes on a later frame, with whatever kind of asset is there.
  virtual void LoadAsset(const std::string& assetName, LoadCallbacks callbacks,
                         LoadOptions options = {}) = 0;
  /// Finishes inside the call, with a `TextAsset`.
  virtual void LoadBinary(const std::string& binaryAssetName, const LoadCallbacks& callbacks,
                          const UserData& userData = {}) = 0;

  /// Null when there is none. Throws when the name was loaded as another type before.
  template <class T>
  Loaded<T> LoadAssetSync(const std::string& assetName) {
    const UserData asset = LoadNow(assetName, &Read<T>);
    if (!asset.IsEmpty() && !asset.Find<Loaded<T>>()) {
      throw Error("Asset '{}' is not a {}.", assetName, TypeName<T>());
    }
    return asset.Or<Loaded<T>>(nullptr);
  }

  virtual void UnloadAsset(const UserData& asset) = 0;

  /// Adds a scene to the loaded ones, on a later frame.
  virtual void LoadScene(const std::string& sceneAssetName, LoadCallbacks callbacks,
                         LoadOptions options = {}) = 0;
  /// Finishes inside the call.
  virtual void UnloadScene(const std::string& sceneAssetName, const LoadCallbacks& callbacks,
                           const UserData& userData = {}) = 0;

 protected:
  /// Gives the asset at an engine path, or throws.
  using Reader = UserData (*)(const std::string& path);

  template <class T>
  static UserData Read(const std::string& path) {
    if constexpr (std::is_same_v<T, SceneObject>) {
      return Ref<SceneObject>(Templates::Load(path));
    } else {
      return Assets::Load<T>(path);
    }
  }

  ~ResourceLoader() = default;
  /// Empty when there is no such asset.
  virtual UserData LoadNow(const std::string& assetName, Reader read) = 0;
};

}  // namespace modara
