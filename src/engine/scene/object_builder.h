#pragma once

#include "engine/base/json.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"

namespace modara {

/// Makes trees of objects, from a description or as a copy; the engine's own business. A tree is
/// complete, with all its fields set, before anything in it comes to life.
class ObjectBuilder {
 public:
  /// A new template on the shelf.
  static SceneObject& BuildTemplate(const JsonView& description);
  /// Fills the inactive root of a scene.
  static void BuildScene(SceneObject& root, const JsonView& description);
  /// A copy under `parent`, or in the active scene, with the original's local pose.
  static SceneObject& Copy(const SceneObject& original, Ref<SceneObject> parent);

 private:
  /// A component that exists, and the values that it gets once all objects do.
  struct Unread {
    Component* component;
    JsonView values;
  };

  static void Describe(SceneObject& object, const JsonView& description,
                       std::vector<Unread>& unread);
  static void AddChildren(SceneObject& object, const JsonView& description,
                          std::vector<Unread>& unread);
  static void ReadFields(SceneObject& root, const std::vector<Unread>& unread);
  static void CopyShape(SceneObject& copy, const SceneObject& original, CopyMap& copies);
  static void CopyFields(SceneObject& copy, const SceneObject& original, const CopyMap& copies);
};

}  // namespace modara
