#pragma once

#include <string>

#include "engine/base/ref.h"

namespace modara {

class SceneObject;

/// Which template an object was copied from. Only an authoring tool could know; the game doesn't.
struct PrefabUtils {
  static Ref<SceneObject> GetPrefabFromObject(const SceneObject&) { return nullptr; }
  static std::string GetPrefabGUIDFromObject(const SceneObject&) { return {}; }
  static int GetPrefabAssetIdFromObject(const SceneObject&) { return 0; }
};

}  // namespace modara
