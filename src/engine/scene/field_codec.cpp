/*
 * Follows the references that content makes to other objects, either by a path from the object
 * that holds the field or, after an '@', by loading a template. Failures are reported against the
 * key that holds the reference.
 */
#include "engine/scene/field_codec.h"

#include "engine/base/error.h"
#include "engine/base/type_name.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"

namespace modara {
namespace {

/// Looks below `from`, then at and below each ancestor in turn, up to the top of the file.
Ref<SceneObject> FindNearest(SceneObject& from, std::string_view name) {
  for (Ref<SceneObject> scope = from; scope; scope = scope->Parent()) {
    if (const Ref<SceneObject> found = scope->FindDescendant(name)) return found;
    // Checked after the descendants, so one of them that has the same name as `scope` wins over
    // it.
    if (scope->Name() == name) return scope;
  }
  // The parents gave no match, so the scene that holds `from` is searched from its root. Other
  // scenes are left out.
  for (const Ref<SceneObject>& scene : Scenes::Roots()) {
    if (from.IsWithin(*scene)) return scene->FindDescendant(name);
  }
  return nullptr;
}

// Only the first step searches widely. "Door/Lock" takes the nearest "Door" and then asks it for
// "Lock", while in "../Door" the ".." was the first step, so "Door" is looked up with `Find` on
// the parent. An empty path gives `from` itself.
Ref<SceneObject> Follow(SceneObject& from, std::string_view path) {
  Ref<SceneObject> object = from;
  for (bool first = true; object && !path.empty(); first = false) {
    const std::string_view step = path.substr(0, path.find('/'));
    // For "Door/Lock" this drops 5 characters, the slash included. The last step has no slash, and
    // `min` keeps the count at the 4 that are left.
    path.remove_prefix(std::min(step.size() + 1, path.size()));
    if (step == "..") {
      object = object->Parent();
    } else if (step != ".") {
      object = first ? FindNearest(*object, step) : object->Find(step);
    }
  }
  return object;
}

}  // namespace

SceneObject& ResolveReference(const JsonView& reference, SceneObject& from) {
  const auto text = reference.As<std::string>();
  Ref<SceneObject> target;
  if (text.starts_with('@')) {
    LoadForField(reference, [&](const std::string&) { target = Templates::Load(text.substr(1)); });
  } else {
    target = Follow(from, text);
  }
  if (!target) reference.Fail(fmt::format("there is no object '{}'", text));
  return *target;
}

void FailWrongTarget(const JsonView& reference, const std::type_info& wanted) {
  reference.Fail(fmt::format("'{}' has no {}", reference.As<std::string>(), TypeName(wanted)));
}

void LoadForField(const JsonView& path, const std::function<void(const std::string&)>& load) {
  const auto text = path.As<std::string>();
  try {
    load(text);
  } catch (const ContentError& error) {
    path.Fail(error.what());
  }
}

}  // namespace modara
