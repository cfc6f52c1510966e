#pragma once

#include <string>
#include <vector>

#include "framework/events/notice.h"
#include "framework/service.h"

namespace modara {

/// The base of the notices about one scene, which name its asset.
struct SceneNotice : Notice {
  std::string sceneAssetName;
};

struct SceneLoaded : SceneNotice {};
struct SceneUnloaded : SceneNotice {};

/// How far a scene's load has got, from 0 to 1.
struct SceneLoadProgress : SceneNotice {
  float progress = 0;
};

/// A load or an unload that failed.
struct SceneFailed : SceneNotice {
  std::string error;
};

/// Adds and removes play scenes, and posts the events above. New objects with no parent go to the
/// scene that was loaded last.
class SceneService : public Service {
 public:
  /// Finishes on a later frame. Throws for a scene that is loaded or loading.
  void LoadScene(const std::string& sceneAssetName, int priority = 0, UserData userData = {});
  /// The scene is gone when this returns.
  void UnloadScene(const std::string& sceneAssetName, const UserData& userData = {});

  /// The scenes that were loaded through this service, oldest first.
  std::vector<std::string> LoadedSceneAssetNames() const { return loaded; }

 private:
  std::vector<std::string> loading;
  std::vector<std::string> loaded;
};

}  // namespace modara
