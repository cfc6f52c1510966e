#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ref.h"
#include "engine/base/signal.h"

namespace modara {

class SceneObject;

/// How far a scene load has come.
struct SceneLoad {
  std::string path;
  bool activate = false;
  float progress = 0;
  bool done = false;
  /// Why it failed, naming the file; empty when it didn't.
  std::string error;
};

/// The loaded scenes. Any number stand in one world at once, beside a persistent one that is never
/// unloaded. A scene is known by its asset path, such as "Scenes/Office".
class Scenes {
 public:
  static constexpr std::string_view kExtension = ".vantis";

  /// Whether a new scene becomes the active one, which happens before its objects come to life.
  enum class Activate { No, Yes };

  /// Adds a scene now; its objects come to life inside this call. Throws a `ContentError`.
  static void Load(const std::string& path, Activate activate = Activate::No);
  /// Throws what `Load` would, but brings nothing to life.
  static void Check(const std::string& path);
  /// Adds a scene at the beginning of the next frame.
  static std::shared_ptr<const SceneLoad> LoadAsync(const std::string& path,
                                                    Activate activate = Activate::No);
  /// Tells of each scene that `LoadAsync` is asked for, by its path, a frame before it is built.
  static Signal<const std::string&>& LoadAsked();

  /// The scene is no longer loaded, and its objects are inactive, when this returns; they are
  /// destroyed at the end of the frame. False when it wasn't loaded.
  static bool Unload(std::string_view path);

  static bool IsLoaded(std::string_view path);
  /// Oldest first, without the persistent scene.
  static std::vector<std::string> Loaded();

  /// Chooses the scene for new objects that are given no parent. At first, and once that scene is
  /// unloaded, they go to the persistent one.
  static void SetActive(std::string_view path);
  static bool IsActive(std::string_view path);
  /// The path of the active scene; empty while new objects go to the persistent one.
  static std::string Active();
  /// Moves an object to the top of the persistent scene.
  static void MakePersistent(SceneObject& object);

  /// The first active object of that name in any scene, or null. It searches everything.
  static Ref<SceneObject> Find(std::string_view name);

  /// Calls the handler `method` on the components of the active object of that name. False when
  /// nobody received it.
  static bool SendMessage(std::string_view objectName, std::string_view method,
                          std::string_view argument = {});

  /// One object for each scene, persistent first, whose children are that scene's top objects.
  static std::vector<Ref<SceneObject>> Roots();

 private:
  friend class Engine;
  friend class ObjectBuilder;
  friend class SceneObject;

  static SceneObject& World();
  static SceneObject& AddContainer(std::string name);
  static SceneObject& Build(const std::string& path);
  static SceneObject& ActiveRoot();
  /// Holds the templates; never active.
  static SceneObject& Shelf();
  static void FinishLoads();
  static void Clear();
};

}  // namespace modara
