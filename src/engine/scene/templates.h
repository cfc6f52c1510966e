#pragma once

#include <string>
#include <string_view>

#include "engine/base/json.h"
#include "engine/scene/scene_object.h"

namespace modara {

/// A template is a tree of objects that never comes to life and is only there to be copied.
class Templates {
 public:
  static constexpr std::string_view kExtension = ".prefab";

  /// The template at an asset path, read once and then kept. Throws a `ContentError`.
  static SceneObject& Load(const std::string& path);
  static bool Exists(std::string_view path);
};

/// A field that names a template, which is checked to exist but read only when it is needed.
struct TemplatePath {
  std::string path;

  static TemplatePath FromJson(const JsonView& value);
  SceneObject& Load() const { return Templates::Load(path); }
};

/// Copies a template, or any other object, with all below it. References that point inside the
/// original point inside the copy. The copy has the original's name, local pose and active flag;
/// with no parent it goes to the active scene. If it is active it comes to life inside this call.
SceneObject& Instantiate(const SceneObject& original, Ref<SceneObject> parent = nullptr);

/// Copies the component's object, and returns the copy of the component.
template <std::derived_from<Component> T>
T& Instantiate(const T& original, Ref<SceneObject> parent = nullptr) {
  int index = 0;
  while (&original.Object().ComponentAt(index) != &original) ++index;
  return static_cast<T&>(Instantiate(original.Object(), parent).ComponentAt(index));
}

}  // namespace modara
